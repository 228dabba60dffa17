// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ErrnoText.h"

#include <cerrno>

namespace kirobu {

// Turns errno values into Japanese text for the user. ReasonText picks a fixed sentence by value,
// and FileFailure puts that sentence on the last line of a three-line message, below the operation
// and the path. Neither reads the global errno, so the caller passes in the value it saved.
std::string ReasonText(int error) {
    switch (error) {
        case ENOSPC:
            return "ディスクに空きがありません";
        case EDQUOT:
            return "ディスクの使用量が上限を超えました";
        case EROFS:
            return "書き込みが禁止されています";
        // Both values give the same text, so a caller that must tell them apart has to keep the
        // number.
        case EACCES:
        case EPERM:
            return "アクセスが拒否されました";
        case EIO:
            return "入出力エラーが発生しました";
        case ENOENT:
            return "ファイルまたはフォルダーが見つかりません";
        case EISDIR:
            return "フォルダーです";
        case ENOTDIR:
            return "パスの途中にフォルダーでないものがあります";
        case ELOOP:
            return "シンボリックリンクの参照が多すぎます";
        case ENAMETOOLONG:
            return "ファイル名が長すぎます";
        case EXDEV:
            return "別のファイルシステムへは移動できません";
        case EBUSY:
            return "ファイルが使用中です";
        case ETXTBSY:
            return "実行中のファイルです";
        case EMFILE:
            return "このプログラムが開いているファイルが多すぎます";
        case ENFILE:
            return "システム全体で開いているファイルが多すぎます";
        case EEXIST:
            return "同じ名前のものが既にあります";
        case ENXIO:
            return "装置がありません";
        case ENOMEM:
            return "メモリが足りません";
        case EFBIG:
            return "ファイルが大きすぎます";
        case EINVAL:
            return "この操作はできません";
        case ESTALE:
            return "ネットワーク上のファイルが無効になりました";
        case ENOLCK:
            return "ファイルをロックできません";
        default:
            break;
    }
    // Values without a case, 0 included, end here, and the number keeps them distinguishable.
    return "不明なエラー（errno " + std::to_string(error) + "）";
}

std::string FileFailure(std::string_view what, std::string_view path, int error) {
    std::string text(what);
    text += "\nファイル: ";
    text += path;
    text += "\n理由: ";
    text += ReasonText(error);
    return text;
}

}  // namespace kirobu

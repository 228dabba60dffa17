/*
 * Turns errno values into Japanese reasons and joins one with what failed and the path into a
 * three-line message.
 */
#include "namedb/DbMessage.h"

#include <cerrno>
#include <cstring>

namespace kirobu {

std::string ReasonText(int error) {
    switch (error) {
        case ENOSPC:
            return "ディスクに空きがありません";
        case EDQUOT:
            return "ディスクの使用量が上限を超えました";
        case EROFS:
            return "書き込みが禁止されています";
        case EACCES:
        case EPERM:
            return "アクセスが拒否されました";
        case EIO:
            return "入出力エラーが発生しました";
        case ENOENT:
            return "ファイルまたはフォルダーが見つかりません";
        default:
            break;
    }
    char buffer[256];
    // GNU strerror_r may return a string other than buffer, so its result is used; std::string
    // copies it before buffer goes.
    return strerror_r(error, buffer, sizeof buffer);
}

std::string FileFailure(std::string_view what, std::string_view path, int error) {
    std::string text(what);
    text += "\nファイル: ";
    text += path;
    text += "\n理由: ";
    text += ReasonText(error);
    // No newline ends the text: callers append lines that begin with one.
    return text;
}

}  // namespace kirobu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedb/UserDataDir.h"

#include <string>

#include "platform/ErrnoText.h"

namespace kirobu {

Status PrepareUserDataDir(const DataPaths& paths) {
    // A portable setup returns before userDir is looked at, so an empty userDir is an error only
    // when the user's directory is needed.
    if (paths.portable) return Status::Ok();
    if (paths.userDir.empty()) {
        return Status::Fail(
            "Name.txt を保存するフォルダーが決められませんでした。\n理由: ホームフォルダーが"
            "分かりません（環境変数 HOME と XDG_DATA_HOME が設定されていません）");
    }
    // The result is 0 or an error number, which ReasonText words for the message.
    const int error = CreatePrivateDirectories(paths.userDir);
    if (error == 0) return Status::Ok();
    return Status::Fail("Name.txt を保存するフォルダーを作成できませんでした。\nフォルダー: " +
                        paths.userDir + "\n理由: " + ReasonText(error));
}

}  // namespace kirobu

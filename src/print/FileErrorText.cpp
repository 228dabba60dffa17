/*
 * Turns Qt's file error codes into fixed Japanese sentences for the user; codes without a case of
 * their own, NoError included, get the general failure sentence, so it suits only operations that
 * have failed.
 */
#include "print/FileErrorText.h"

namespace kirobu {

QString FileErrorReason(QFileDevice::FileError error) {
    switch (error) {
        case QFileDevice::OpenError:
            return QStringLiteral(
                "ファイルを作成できません（フォルダーがないか、書き込みが許されていません）。");
        case QFileDevice::PermissionsError:
            return QStringLiteral("書き込みが許されていません。");
        case QFileDevice::WriteError:
            return QStringLiteral(
                "書き込みに失敗しました（ディスクがいっぱいの可能性があります）。");
        case QFileDevice::RenameError:
            return QStringLiteral("書き込んだ内容をファイル名に置き換えられませんでした。");
        default:
            return QStringLiteral("ファイルの操作に失敗しました。");
    }
}

}  // namespace kirobu

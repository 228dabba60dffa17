// SPDX-License-Identifier: GPL-3.0-or-later
#include "uilocale/QtJapaneseSupplement.h"

#include <cstring>

namespace kirobu {
namespace {

// Answers translation requests from a fixed table, matching the requesting context and the English
// source together. The translator keeps no state: each request scans the table from the top and
// gets either the Japanese text or a null string. Null tells Qt that this translator has no
// answer, so Qt goes on to the translators installed earlier.
struct Entry {
    const char* context;
    // Part of the lookup key, compared byte for byte: a different space or full stop is enough to
    // make the entry miss.
    const char* source;
    // UTF-8 text. Place markers such as %1 and %2 are returned unfilled and may change order,
    // since the number and not the position decides what replaces them.
    const char* japanese;
};

// Worded as the Japanese catalogue words the neighbouring texts of the same dialogs.
constexpr Entry kEntries[] = {
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
     "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "ページまたはページ範囲をカンマで区切って指定します。範囲は 2 つの数をハイフンでつないで指定"
     "します。例: 3,5-7,9 はページ 3、5、6、7、9 を印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "なし"},
    {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
    {"QPrintPropertiesWidget", "Advanced", "詳細"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "競合しているオプションがあります。修正してください。"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "詳細オプションの競合"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "ページ設定の競合"},
    {"QPrintPropertiesDialog",
     "There are conflicts in page setup options. Do you want to fix them?",
     "ページ設定のオプションが競合しています。修正しますか?"},
    {"QPrintPropertiesDialog",
     "There are conflicts in some advanced options. Do you want to fix them?",
     "詳細オプションの一部が競合しています。修正しますか?"},
    {"QPrintDialog", "Invalid Pages Definition", "ページ指定の誤り"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to "
     "define ranges and make sure ranges do not intersect with each other.",
     "%1 は正しい書式ではありません。ページと範囲は ',' で区切り、範囲は '-' で指定し、範囲どうし"
     "が重ならないようにしてください。"},
    {"QPrintDialog", "Duplex Settings Conflicts", "両面印刷の設定の競合"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "両面印刷の設定が競合しています。修正しますか?"},
    {"QCupsPrinterSupport", "Authentication Needed", "認証が必要です"},
    {"QCupsPrinterSupport", "Authentication needed to use %1.",
     "%1 を使用するには認証が必要です。"},
    {"QCupsPrinterSupport", "Authentication needed to use %1 on %2.",
     "%2 の %1 を使用するには認証が必要です。"},
    {"QCupsPrinterSupport", "Username:", "ユーザー名:"},
    {"QCupsPrinterSupport", "Password:", "パスワード:"},
    // The file dialog's 種類 column for what is not a file.
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
    {"QAbstractFileIconProvider", "Folder", "フォルダー"},
    {"QAbstractFileIconProvider", "Unknown", "不明"},
};

}  // namespace

// The disambiguation and the plural count play no part in the match, so a text gets the same
// Japanese whatever their values.
QString QtJapaneseSupplement::translate(const char* context, const char* sourceText,
                                        const char* /*disambiguation*/, int /*n*/) const {
    if (!context || !sourceText) {
        return {};
    }
    for (const Entry& entry : kEntries) {
        // Both must match: "Off" is translated for QPrintSettingsOutput, while "Off" from another
        // context falls through.
        if (std::strcmp(entry.context, context) == 0 &&
            std::strcmp(entry.source, sourceText) == 0) {
            return QString::fromUtf8(entry.japanese);
        }
    }
    return {};
}

// No catalogue file is loaded here, so the base class would report empty, and installTranslator
// would then send no LanguageChange event.
bool QtJapaneseSupplement::isEmpty() const {
    return false;
}

}  // namespace kirobu

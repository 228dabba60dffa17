// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PersonOptions.h"

#include <algorithm>
#include <vector>

#include "cli/CliCommands.h"
#include "namedb/NameFile.h"
#include "strokes/FillStrokes.h"

namespace kirobu {
namespace {

// Defines the options that describe a person, the value checks that commands share, and the step
// from the parsed texts to InputFields. A check returns an empty string for a value it accepts and
// the message to show for one it refuses. Fields leans on these checks: it splits and copies the
// stroke texts without counting them again. AddTo has to run before AnyGiven, TextsToFill and
// Fields, since they follow the option pointers it sets.
std::string SixStrokeTexts(const std::string& text) {
    if (SplitAtCommas(text).size() == kSlotCount) return {};
    return "画数欄6つの内容をコンマで区切って指定してください";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

ValueCheck OneOfTexts(std::vector<std::string> texts) {
    std::string names;
    for (const std::string& text : texts) {
        names += (names.empty() ? "「" : "、「") + text + "」";
    }
    // The check runs while the command line is parsed, after this function has returned, so the
    // lambda holds its own copies of the texts and of the joined names.
    return [texts, names](const std::string& text) {
        if (std::find(texts.begin(), texts.end(), text) != texts.end()) return std::string();
        if (texts.size() == 2) {
            return "「" + text + "」は指定できません。「" + texts[0] + "」か「" + texts[1] +
                   "」を指定してください";
        }
        return "「" + text + "」は指定できません（" + names + "のどれかを指定してください）";
    };
}

CLI::Option* AddItemOption(CLI::App& command, const std::string& name, std::string& value,
                           const ListItems& items, const std::string& description) {
    // The first two items are all that is read, so the list needs at least two and a third would
    // be refused as a value.
    const std::string first(items[0]), second(items[1]);
    return CheckValue(command.add_option(name, value, description), OneOfTexts({first, second}))
        ->type_name(first + "|" + second);
}

void PersonOptions::AddTo(CLI::App& command) {
    seiOption = command.add_option("--sei", sei, "姓");
    meiOption = command.add_option("--mei", mei, "名");
    strokesOption = CheckValue(command.add_option("--strokes", strokes,
                                                  "画数欄6つの内容（姓1,姓2,姓3,名1,名2,名3）"),
                               SixStrokeTexts)
                        ->type_name("T1,T2,T3,T4,T5,T6");
    sexOption = AddItemOption(command, "--sex", sex, kSexItems, "性別（男、女）");
    ageOption = AddItemOption(command, "--age", age, kAgeItems, "年齢（成人、未成年）");
}

bool PersonOptions::AnyGiven() const {
    const CLI::Option* const options[] = {seiOption, meiOption, strokesOption, sexOption,
                                          ageOption};
    return std::any_of(std::begin(options), std::end(options),
                       [](const CLI::Option* option) { return option->count() > 0; });
}

std::vector<std::string_view> PersonOptions::TextsToFill() const {
    if (strokesOption->count() > 0) return {};
    return {sei, mei};
}

InputFields PersonOptions::Fields(const KanjiDictionary* beyondTable, CountingSchool school) const {
    InputFields fields;
    fields.sei = sei;
    fields.mei = mei;
    if (strokesOption->count() > 0) {
        const std::vector<std::string> texts = SplitAtCommas(strokes);
        // SixStrokeTexts has let through nothing but a list of kSlotCount texts, and that is what
        // keeps this copy inside fields.strokes.
        std::copy(texts.begin(), texts.end(), fields.strokes.begin());
    } else {
        const StrokeBoxTexts seiBoxes = FillStrokes(fields.sei, {"", "", ""}, beyondTable, school);
        const StrokeBoxTexts meiBoxes = FillStrokes(fields.mei, {"", "", ""}, beyondTable, school);
        std::copy(seiBoxes.begin(), seiBoxes.end(), fields.strokes.begin());
        // The family name takes slots 0 to 2 and the given name 3 to 5, the same order in which
        // --strokes lists them.
        std::copy(meiBoxes.begin(), meiBoxes.end(), fields.strokes.begin() + 3);
    }
    fields.sexIndex = IndexOfItem(kSexItems, sex);
    fields.ageIndex = IndexOfItem(kAgeItems, age);
    return fields;
}

ValueCheck WholeNumber(long long minimum, long long maximum, std::string what) {
    return [minimum, maximum, what](const std::string& text) {
        // A lone "-" does not count as a sign; it stays in digits and fails the digit test below.
        const bool negative = text.size() > 1 && text[0] == '-';
        const std::string digits = negative ? text.substr(1) : text;
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
            return "「" + text + "」は数ではありません";
        }
        // A long run of digits is out of range without being converted.
        const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
        // For "007" first is 2, one digit counts and the value is 7; for "000" first is 3, none
        // counts and the value is 0. Thirteen or more digits become maximum + 1 and are refused,
        // with a minus sign too. So maximum must stay below the largest long long, and a limit of
        // more than 12 digits would not work.
        const long long value =
            digits.size() - first <= 12 ? std::stoll(digits) * (negative ? -1 : 1) : maximum + 1;
        if (value >= minimum && value <= maximum) return std::string();
        return what + " " + text + " は範囲外です（" + std::to_string(minimum) + " から " +
               std::to_string(maximum) + " まで）";
    };
}

ValueCheck RecordNumber() {
    return WholeNumber(1, kMaxRecordCount, "データ番号");
}

}  // namespace kirobu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "person/InputFields.h"
#include "person/StrokeSlots.h"

namespace kirobu {

enum class InputError : std::int16_t { None = 0, Name = 1, Strokes = 2, Sex = 3, Age = 4 };

// The validated input values. A stroke count is 0 for an absent character; AgeCode 1 adult,
// 2 minor.
struct InputValues {
    std::string Sei;
    std::string Mei;
    StrokeCounts strokes{};
    std::int16_t AgeCode = 0;
};

// The field a refusal points at, where the window puts the focus: a name, a stroke box (S1..M3
// in slot order), the sex or the age class.
enum class InputField : std::int8_t { None, Sei, Mei, S1, S2, S3, M1, M2, M3, Sex, Age };

// The stroke box of a slot.
constexpr InputField StrokeField(std::size_t slot) {
    return static_cast<InputField>(static_cast<std::size_t>(InputField::S1) + slot);
}

struct CheckResult {
    InputError error = InputError::None;
    InputField field = InputField::None;  // the field in error
    InputValues values;                   // complete only when error is None
    std::string
        reason;  // which field broke which rule, e.g. 「姓は全角３文字（６バイト）までです」
};

// Validates the fields in the fixed order of the rules; the first failing rule decides.
CheckResult CheckInput(const InputFields& fields);

// The message box of an input error: caption "入力エラー", warning icon, OK.
inline constexpr std::string_view kInputErrorCaption = "入力エラー";
// The message of codes 1..4; empty for None.
std::string_view InputErrorMessage(InputError error);

}  // namespace kirobu

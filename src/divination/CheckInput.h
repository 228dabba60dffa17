#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kirobu {

// The texts of the main window's fields as the user left them, and the selected list indexes of
// the two combo boxes (-1 for no selection).
struct InputFields {
    std::string sei;                     // txtSei
    std::string mei;                     // txtMei
    std::array<std::string, 6> strokes;  // txtS1, txtS2, txtS3, txtM1, txtM2, txtM3
    int sexIndex = -1;                   // cboSex
    int ageIndex = -1;                   // cboAge
};

enum class InputError : std::int16_t { None = 0, Name = 1, Strokes = 2, Sex = 3, Age = 4 };

// The validated input values. S1..M3 are 0 for an absent character; AgeCode 1 adult, 2 minor.
struct InputValues {
    std::string Sei;
    std::string Mei;
    std::int16_t S1 = 0, S2 = 0, S3 = 0, M1 = 0, M2 = 0, M3 = 0;
    std::int16_t AgeCode = 0;
};

struct CheckResult {
    InputError error = InputError::None;
    InputValues values;  // complete only when error is None
};

// Validates the fields in the fixed order of the rules; the first failing rule decides.
CheckResult CheckInput(const InputFields& fields);

// A stroke box's text read as a number: empty gives 0, a number is rounded half to even;
// nullopt for a text that is not a number or does not fit 16 bits.
std::optional<std::int16_t> ReadStrokeBox(std::string_view text);

// The message box of an input error: caption "入力エラー", warning icon, OK.
inline constexpr std::string_view kInputErrorCaption = "入力エラー";
// The message of codes 1..4; empty for None.
std::string_view InputErrorMessage(InputError error);

}  // namespace kirobu

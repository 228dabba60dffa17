// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "person/StrokeSlots.h"

namespace kirobu {

// The texts of the main window's fields as the user left them, and the selected list indexes of
// the two combo boxes (-1 for no selection).
struct InputFields {
    std::string sei;                              // txtSei
    std::string mei;                              // txtMei
    std::array<std::string, kSlotCount> strokes;  // txtS1, txtS2, txtS3, txtM1, txtM2, txtM3
    int sexIndex = -1;                            // cboSex
    int ageIndex = -1;                            // cboAge
};

// A stroke box's text read as a number: empty gives 0, a number is rounded half to even;
// nullopt for a text that is not a number or does not fit 16 bits.
std::optional<std::int16_t> ReadStrokeBox(std::string_view text);

}  // namespace kirobu

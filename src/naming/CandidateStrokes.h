#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kirobu {

// The stroke counts of a given name of one to three characters as the main window's new-entry
// auto-fill writes them, or nullopt when the name is longer or shorter or a character has no
// count in 1..24. An absent second or third character counts 0.
std::optional<std::array<std::int16_t, 3>> CandidateStrokes(std::string_view name);

}  // namespace kirobu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>

#include "divination/CheckInput.h"
#include "divination/KakuLevel.h"
#include "person/StrokeSlots.h"

namespace kirobu {

// Normalises the validated stroke values and computes all four levels of the grid table.
KakuTable CalcKaku(const InputValues& values);

enum class Grid { Tenkaku, Jinkaku, Chikaku, Soukaku, Gaikaku, Shakaiun, Kateiun, NaiunA, NaiunB };

// The positions a grid adds up, at every level; only level 0's stored 総格 differs, leaving out
// the 1s added to an adult's one-character parts.
std::span<const Slot> GridSlots(Grid grid);

// Where a name part's characters stand among its three slots, as offsets from its first slot:
// the last character always in the third slot, so one character in the third (the first then
// holds the added value), two in the first and third, three in all.
std::span<const std::size_t> CharacterOffsets(int count);

}  // namespace kirobu

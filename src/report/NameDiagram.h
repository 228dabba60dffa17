// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "divination/CheckInput.h"
#include "divination/KakuLevel.h"

namespace kirobu {

// One row of the name diagram: a character with its stroke count, or the 1 added to an adult's
// one-character name part (霊数), which has no character of its own.
struct DiagramRow {
    std::string character;  // empty for an added value or a stroke count beyond the typed name
    std::int16_t strokes = 0;
    bool added = false;
    std::string inyoMark;  // as the yin-yang section reads the count: 「○」 odd, 「●」 even
    bool operator==(const DiagramRow&) const = default;
};

// A grid as the diagram labels it, with the rows its bracket joins.
struct DiagramGrid {
    std::string name;  // 「天格」; 「総格（全画数）」, written under the whole name
    std::int16_t value = 0;         // level 0 of the grid table
    std::string label;              // the report table's cell without its padding: 「13(中吉)」
    bool unlucky = false;           // a 凶 verdict
    std::vector<std::size_t> rows;  // indexes into NameDiagram::rows, top to bottom
    bool operator==(const DiagramGrid&) const = default;
};

// The name as a column of rows, family name first, and the five grids drawn beside it.
struct NameDiagram {
    std::vector<DiagramRow> rows;
    std::size_t familyRows = 0;  // the first familyRows rows belong to the family name
    DiagramGrid tenkaku, jinkaku, chikaku, gaikaku, soukaku;
    bool operator==(const NameDiagram&) const = default;
};

// The diagram of the person whose report was written from table: the rows follow the normalised
// positions of level 0 and every number comes from that level; the characters are the validated
// names', matched to the stroke counts in order.
NameDiagram MakeNameDiagram(const InputValues& values, const KakuTable& table);

}  // namespace kirobu

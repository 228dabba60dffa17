// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/NameDiagram.h"

#include <array>
#include <optional>
#include <span>

#include "divination/CalcKaku.h"
#include "divination/Inyo.h"
#include "divination/LuckClass.h"
#include "person/StrokeSlots.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

using SlotRows = std::array<std::optional<std::size_t>, kSlotCount>;

std::string InyoMark(std::int16_t strokes) {
    switch (Inyo(strokes)) {
        case 1:
            return "○";
        case 2:
            return "●";
        default:
            return {};
    }
}

void AddRow(DiagramRow row, Slot slot, NameDiagram& diagram, SlotRows& slotRows) {
    row.inyoMark = InyoMark(row.strokes);
    slotRows[slot] = diagram.rows.size();
    diagram.rows.push_back(std::move(row));
}

// Adds one name part's rows, top to bottom in slot order: the added value of a one-character
// part first, drawn only when it is not 0 (a minor's part adds nothing), then the characters.
void AddPart(std::string_view name, int count, Slot first, const StrokeCounts& at,
             NameDiagram& diagram, SlotRows& slotRows) {
    if (count == 1 && at[first] != 0) AddRow({{}, at[first], true, {}}, first, diagram, slotRows);
    const std::vector<std::string_view> characters = SplitCharacters(name);
    const std::span<const std::size_t> offsets = CharacterOffsets(count);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const auto slot = static_cast<Slot>(first + offsets[i]);
        const std::string character(i < characters.size() ? characters[i] : std::string_view{});
        AddRow({character, at[slot], false, {}}, slot, diagram, slotRows);
    }
}

DiagramGrid MakeGrid(const char* name, std::int16_t value, std::vector<std::size_t> rows) {
    return {name, value, GridText(value), KyoNumber(value), std::move(rows)};
}

std::vector<std::size_t> RowsOf(const SlotRows& slotRows, Grid grid) {
    std::vector<std::size_t> rows;
    for (const Slot slot : GridSlots(grid)) {
        if (slotRows[slot]) rows.push_back(*slotRows[slot]);
    }
    return rows;
}

std::vector<std::size_t> CharacterRows(const NameDiagram& diagram) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < diagram.rows.size(); ++i) {
        if (!diagram.rows[i].added) rows.push_back(i);
    }
    return rows;
}

}  // namespace

NameDiagram MakeNameDiagram(const InputValues& values, const KakuTable& table) {
    const KakuLevel& level = table[0];
    const StrokeCounts at{level.S1, level.S2, level.S3, level.M1, level.M2, level.M3};
    NameDiagram diagram;
    SlotRows slotRows;
    AddPart(values.Sei, PartCount(values.strokes, kS1), kS1, at, diagram, slotRows);
    diagram.familyRows = diagram.rows.size();
    AddPart(values.Mei, PartCount(values.strokes, kM1), kM1, at, diagram, slotRows);

    // Each bracket joins the positions its grid is the sum of; 総格 takes every character from
    // the first to the last, since the stored total leaves the added 1s out.
    diagram.tenkaku = MakeGrid("天格", level.Tenkaku, RowsOf(slotRows, Grid::Tenkaku));
    diagram.jinkaku = MakeGrid("人格", level.Jinkaku, RowsOf(slotRows, Grid::Jinkaku));
    diagram.chikaku = MakeGrid("地格", level.Chikaku, RowsOf(slotRows, Grid::Chikaku));
    diagram.gaikaku = MakeGrid("外格", level.Gaikaku, RowsOf(slotRows, Grid::Gaikaku));
    diagram.soukaku = MakeGrid("総格（全画数）", level.Soukaku, CharacterRows(diagram));
    return diagram;
}

}  // namespace kirobu

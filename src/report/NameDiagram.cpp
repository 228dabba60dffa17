#include "report/NameDiagram.h"

#include <array>
#include <optional>

#include "divination/LuckClass.h"
#include "person/StrokeSlots.h"
#include "platform/Utf8.h"

namespace kirobu {
namespace {

using SlotRows = std::array<std::optional<std::size_t>, kSlotCount>;

// Adds one name part's rows. A one-character part keeps its character in the third slot and the
// added value in the first, drawn only when it is not 0 (a minor's part adds nothing).
void AddPart(std::string_view name, int count, Slot first, const StrokeCounts& at,
             NameDiagram& diagram, SlotRows& slotRows) {
    const std::vector<std::string_view> characters = SplitCharacters(name);
    const std::array<Slot, 3> slots{first, static_cast<Slot>(first + 1),
                                    static_cast<Slot>(first + 2)};
    std::size_t next = 0;
    for (const Slot slot : slots) {
        const bool added = count == 1 && slot == first;
        if ((count < 3 && slot == slots[1]) || (added && at[slot] == 0)) continue;
        DiagramRow row;
        row.strokes = at[slot];
        row.added = added;
        if (!added && next < characters.size()) row.character = characters[next];
        if (!added) ++next;
        slotRows[slot] = diagram.rows.size();
        diagram.rows.push_back(std::move(row));
    }
}

std::string TrimmedCell(std::int16_t value) {
    const std::string cell = KakuLabel(value);
    return cell.substr(cell.find_first_not_of(' '));
}

DiagramGrid Grid(const char* name, std::int16_t value, std::vector<std::size_t> rows) {
    return {name, value, TrimmedCell(value), KyoNumber(value), std::move(rows)};
}

std::vector<std::size_t> RowsOf(const SlotRows& slotRows, std::initializer_list<Slot> slots) {
    std::vector<std::size_t> rows;
    for (const Slot slot : slots) {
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

    // Each bracket joins the positions its grid is the sum of; 総格 joins the characters, since
    // the stored total leaves the added 1s out.
    diagram.tenkaku = Grid("天格", level.Tenkaku, RowsOf(slotRows, {kS1, kS2, kS3}));
    diagram.jinkaku = Grid("人格", level.Jinkaku, RowsOf(slotRows, {kS3, kM1}));
    diagram.chikaku = Grid("地格", level.Chikaku, RowsOf(slotRows, {kM1, kM2, kM3}));
    diagram.gaikaku = Grid("外格", level.Gaikaku, RowsOf(slotRows, {kS1, kS2, kM2, kM3}));
    diagram.soukaku = Grid("総格", level.Soukaku, CharacterRows(diagram));
    return diagram;
}

}  // namespace kirobu

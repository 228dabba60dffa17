// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "strokes/KanjiDictionary.h"
#include "strokes/StrokeLookup.h"

namespace kirobu {

// One stroke box as the fill leaves it: the count's text, and for a count from beyond the table
// the note the box shows (empty for a count from the table).
struct FilledBox {
    std::string text;
    std::string note;
    bool operator==(const FilledBox&) const = default;
};

struct NameFill {
    std::array<std::optional<FilledBox>, 3> boxes;  // nullopt: the fill leaves the box alone
    std::string failure;  // the kanji data could not be read: say so once, the table answers
};

// The new-entry stroke auto-fill without the window: whether the layers beyond the table are
// used (the user's setting), and the kanji data, read from dataDir when a name first needs it.
class StrokeAutoFill {
public:
    StrokeAutoFill(std::string dataDir, bool beyondTable);

    bool BeyondTable() const { return beyondTable_; }
    void SetBeyondTable(bool on) { beyondTable_ = on; }

    // What a lookup of name consults beyond the table: nullptr while the setting is off. A
    // failed first read puts its message into failure and leaves an empty dictionary.
    const KanjiDictionary* DictionaryFor(std::string_view name, std::string& failure);

    // The fill of one name part's three boxes.
    NameFill Fill(std::string_view name);

private:
    std::string dataDir_;
    bool beyondTable_;
    std::optional<KanjiDictionary> kanji_;
};

// The note of a box filled from beyond the table; empty for a count from the table.
std::string FilledBeyondTableNote(const StrokeCount& count);

}  // namespace kirobu

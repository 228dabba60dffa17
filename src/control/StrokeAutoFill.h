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
// used and how strokes are counted (the user's settings), and the kanji data, read from dataDir
// when a name first needs it.
class StrokeAutoFill {
public:
    StrokeAutoFill(std::string dataDir, bool beyondTable,
                   CountingSchool school = kDefaultCountingSchool);

    bool BeyondTable() const { return beyondTable_; }
    void SetBeyondTable(bool on) { beyondTable_ = on; }

    CountingSchool School() const { return school_; }
    // Under Kyu the old-form data is always consulted, whatever BeyondTable says; it is read
    // afresh at the next fill when it has not been yet.
    void SetSchool(CountingSchool school);

    // What a lookup of name consults beyond the table: nullptr while the setting is off (under
    // Shin). A failed first read puts its message into failure and leaves an empty dictionary;
    // a lost old-form file leaves the modern counts, with its message in failure.
    const KanjiDictionary* DictionaryFor(std::string_view name, std::string& failure);

    // The fill of one name part's three boxes.
    NameFill Fill(std::string_view name);

private:
    std::string dataDir_;
    bool beyondTable_;
    CountingSchool school_;
    std::optional<KanjiDictionary> kanji_;
    bool kyuRead_ = false;  // the old-form data has been read (or its failure told) once
};

// The note of a box filled from beyond the table or left at its modern count under Kyu; empty
// for a count from the table or the old-form data.
std::string FilledBeyondTableNote(const StrokeCount& count);

}  // namespace kirobu

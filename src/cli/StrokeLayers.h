#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "cli/CliCommands.h"
#include "strokes/KanjiDictionary.h"

namespace kirobu {

// What a command's stroke lookups consult beyond the table.
struct StrokeLayers {
    bool ok = true;                             // false: the kanji data could not be read
    std::optional<KanjiDictionary> dictionary;  // none: the table alone (--table-only)
    const KanjiDictionary* BeyondTable() const { return dictionary ? &*dictionary : nullptr; }
};

// The layers for --table-only or not. The kanji data is read from the read-only directory only
// when one of the texts needs more than the table; a failed read is printed and sets exit code 1.
StrokeLayers LoadStrokeLayers(bool tableOnly, const std::vector<std::string_view>& texts,
                              const DataPaths& paths, CliContext& context);

}  // namespace kirobu

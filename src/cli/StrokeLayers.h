// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/CliCommands.h"
#include "platform/Status.h"
#include "strokes/CountingSchool.h"
#include "strokes/KanjiDictionary.h"

namespace kirobu {

// How a command counts strokes: --table-only (the table alone) and --school shin|kyu.
struct StrokeCountingOptions {
    bool tableOnly = false;
    CountingSchool school = kDefaultCountingSchool;
};

void AddStrokeCountingOptions(CLI::App& command, StrokeCountingOptions& options);

// What a command's stroke lookups consult beyond the table, and under which school.
struct StrokeLayers {
    std::optional<KanjiDictionary> dictionary;  // none: the table alone (--table-only)
    CountingSchool school = kDefaultCountingSchool;
    const KanjiDictionary* BeyondTable() const { return dictionary ? &*dictionary : nullptr; }
};

// The layers for the options. The kanji data (under Kyu with its old-form counts) is read from
// the read-only directory only when one of the texts needs more than the table; a failed read
// is printed, sets exit code 1 and is the failure returned. --table-only with --school kyu is a
// usage error.
Expected<StrokeLayers> LoadStrokeLayers(const StrokeCountingOptions& options,
                                        const std::vector<std::string_view>& texts,
                                        const DataPaths& paths, CliContext& context);

}  // namespace kirobu

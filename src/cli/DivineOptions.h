// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "cli/CliCommands.h"
#include "cli/PersonOptions.h"
#include "cli/StrokeLayers.h"
#include "report/BuildReport.h"

namespace kirobu {

// The options of the commands that divine: the person, or --record for a stored one; --data-dir
// and the stroke counting (--table-only, --school).
struct DivineOptions {
    PersonOptions person;
    CLI::Option* recordOption = nullptr;
    std::string record;
    DataDirOption dataDir;
    StrokeCountingOptions counting;
};

void AddDivineOptions(CLI::App& command, DivineOptions& options);

// The report of the person the options name. A refused input or a failed read writes its
// message to context.err, sets the exit code 1 and gives nullopt; a usage error throws.
std::optional<ReportResult> DivinePerson(const DivineOptions& options, CliContext& context);

}  // namespace kirobu

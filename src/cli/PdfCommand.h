// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliCommands.h"

namespace kirobu {

// kirobu-cli pdf: the report with its diagram as an A4 PDF file, drawn on the offscreen
// platform so that no display is needed. Only the Qt-enabled build has it.
extern const CommandEntry kPdfCommand;

}  // namespace kirobu

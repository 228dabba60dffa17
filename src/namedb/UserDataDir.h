// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "namedb/NameFile.h"
#include "platform/DataPaths.h"

namespace kirobu {

// Makes sure the directory that is to hold Name.txt exists before the database is opened. A
// self-contained program directory is there already; the user's data directory is created on
// first use, private to the user (mode 0700). On failure the message names the directory and
// the reason.
Status PrepareUserDataDir(const DataPaths& paths);

}  // namespace kirobu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kirobu {

// The program's version, "MAJOR.MINOR.PATCH", from the one project version of the build; every
// --version, the package and the metadata show this text.
const char* KirobuVersion();

}  // namespace kirobu

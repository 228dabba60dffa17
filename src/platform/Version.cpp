// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Version.h"

namespace kirobu {

const char* KirobuVersion() {
    return KIROBU_VERSION;
}

}  // namespace kirobu

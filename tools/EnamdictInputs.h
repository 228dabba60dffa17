// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "strokes/KanjiDictionary.h"

namespace kirobu {

// What the ENAMDICT tools read: the dictionary decoded to UTF-8, and the kanji data.
struct EnamdictInputs {
    std::string enamdict;
    KanjiDictionary kanji;
};

// Reads ENAMDICT (EUC-JP) and the kanji data of dataDir; on failure prints why to stderr and
// returns nullopt.
std::optional<EnamdictInputs> ReadEnamdictInputs(const char* enamdictPath, const char* dataDir);

}  // namespace kirobu

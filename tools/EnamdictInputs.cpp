// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnamdictInputs.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "Enamdict.h"
#include "platform/AppPath.h"

namespace kirobu {

std::optional<EnamdictInputs> ReadEnamdictInputs(const char* enamdictPath, const char* dataDir) {
    std::ifstream in(enamdictPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        std::cerr << "ENAMDICT「" << enamdictPath << "」を読み込めませんでした\n";
        return std::nullopt;
    }
    const std::string dir = WithTrailingSlash(dataDir);
    // With the old-form counts too, for the candidates' 旧字体 counts; the modern ones are as
    // without them.
    Expected<KanjiDictionary> kanji = LoadKanjiDictionary(dir, CountingSchool::Kyu);
    if (!kanji.ok()) {
        std::cerr << kanji.message() << '\n';
        return std::nullopt;
    }
    return EnamdictInputs{DecodeEucJp(bytes.str()), std::move(*kanji)};
}

}  // namespace kirobu

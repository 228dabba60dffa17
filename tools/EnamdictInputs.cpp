#include "EnamdictInputs.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "namedb/DbMessage.h"
#include "naming/Enamdict.h"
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
    KanjiDictionaryLoad kanji = LoadKanjiDictionary(dir);
    if (kanji.error != DictionaryError::None) {
        std::cerr << KanjiDictionaryFailure(kanji, dir, ReasonText(kanji.errnoValue)) << '\n';
        return std::nullopt;
    }
    return EnamdictInputs{DecodeEucJp(bytes.str()), std::move(kanji.dictionary)};
}

}  // namespace kirobu

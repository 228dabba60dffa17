// kirobu-make-candidates ENAMDICT DATA_DIR OUTPUT: writes the program's candidate file from
// Debian's ENAMDICT (EUC-JP), counting strokes with the program's own layered lookup and the
// kanji dictionary in DATA_DIR.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "EnamdictInputs.h"
#include "naming/CandidateList.h"
#include "naming/Enamdict.h"
#include "platform/WholeFile.h"

namespace {

std::vector<kirobu::EnamdictEntry> ParseEntries(const std::string& text) {
    std::vector<kirobu::EnamdictEntry> entries;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (auto entry = kirobu::ParseEnamdictLine(line); entry && entry->sexes != 0) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr
            << "使い方: kirobu-make-candidates ENAMDICT 漢字辞書のディレクトリ 出力ファイル\n";
        return 2;
    }
    const auto inputs = kirobu::ReadEnamdictInputs(argv[1], argv[2]);
    if (!inputs) return 1;
    const auto candidates =
        kirobu::SelectCandidates(ParseEntries(inputs->enamdict), &inputs->kanji);
    // Installed data that every user reads.
    const kirobu::Status written =
        kirobu::ReplaceWholeFile(argv[3], kirobu::FormatCandidateFile(candidates),
                                 "名前の候補のファイル", {.newMode = 0644, .fixedTemp = {}});
    if (!written.message().empty()) std::cerr << written.message() << '\n';
    return written.ok() ? 0 : 1;
}

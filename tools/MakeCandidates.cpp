// SPDX-License-Identifier: GPL-3.0-or-later
// kirobu-make-candidates ENAMDICT DATA_DIR NAME_KANJI OUTPUT: writes the program's candidate file
// from Debian's ENAMDICT (EUC-JP) and the kanji for names that tools/make_name_kanji.py lists,
// counting strokes with the program's own layered lookup and the kanji dictionary in DATA_DIR.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CandidateSelection.h"
#include "EnamdictInputs.h"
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

std::optional<std::vector<kirobu::NameKanji>> ReadNameKanji(const char* path) {
    const kirobu::Expected<std::string> text =
        kirobu::ReadWholeFile(path, "名前用の漢字のファイル", 16u << 20);
    if (!text.ok()) {
        std::cerr << text.message() << '\n';
        return std::nullopt;
    }
    std::size_t badLine = 0;
    auto kanji = kirobu::ParseNameKanji(*text, badLine);
    if (!kanji) {
        std::cerr << "名前用の漢字のファイル「" << path << "」の " << badLine
                  << " 行目が正しくありません\n";
    }
    return kanji;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "使い方: kirobu-make-candidates ENAMDICT 漢字辞書のディレクトリ "
                     "名前用の漢字のファイル 出力ファイル\n";
        return 2;
    }
    const auto inputs = kirobu::ReadEnamdictInputs(argv[1], argv[2]);
    const auto nameKanji = inputs ? ReadNameKanji(argv[3]) : std::nullopt;
    if (!inputs || !nameKanji) return 1;
    const auto candidates = kirobu::SelectCandidates(ParseEntries(inputs->enamdict), &inputs->kanji,
                                                     kirobu::CodePointsOf(*nameKanji));
    const auto kanji = kirobu::SelectKanjiReadings(*nameKanji, &inputs->kanji);
    // Installed data that every user reads.
    const kirobu::Status written =
        kirobu::ReplaceWholeFile(argv[4], kirobu::FormatCandidateFile(candidates, kanji),
                                 "名前の候補のファイル", {.newMode = 0644, .fixedTemp = {}});
    if (!written.message().empty()) std::cerr << written.message() << '\n';
    return written.ok() ? 0 : 1;
}

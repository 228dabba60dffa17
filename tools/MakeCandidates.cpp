// kirobu-make-candidates ENAMDICT DATA_DIR OUTPUT: writes the program's candidate file from
// Debian's ENAMDICT (EUC-JP), counting strokes with the program's own layered lookup and the
// kanji dictionary in DATA_DIR.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "EnamdictInputs.h"
#include "naming/CandidateList.h"
#include "naming/Enamdict.h"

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

// Writes beside the target and renames over it, so a failed run leaves no half-written file.
bool WriteAtomically(const std::filesystem::path& target, const std::string& text) {
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) {
            std::cerr << "「" << temporary.string() << "」に書き込めませんでした\n";
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::cerr << "「" << target.string() << "」を作れませんでした: " << error.message() << '\n';
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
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
    return WriteAtomically(argv[3], kirobu::FormatCandidateFile(candidates)) ? 0 : 1;
}

// kirobu-make-candidates ENAMDICT OUTPUT: writes the program's candidate file from Debian's
// ENAMDICT (EUC-JP), with the stroke counts of the program's own stroke lookup.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "使い方: kirobu-make-candidates ENAMDICT 出力ファイル\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        std::cerr << "ENAMDICT「" << argv[1] << "」を読み込めませんでした\n";
        return 1;
    }
    const auto candidates =
        kirobu::SelectCandidates(ParseEntries(kirobu::DecodeEucJp(bytes.str())));
    // Written beside the target and renamed over it, so a failed run leaves no half file.
    const std::filesystem::path target(argv[2]);
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << kirobu::FormatCandidateFile(candidates);
        if (!out.flush()) {
            std::cerr << "「" << temporary.string() << "」に書き込めませんでした\n";
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::cerr << "「" << target.string() << "」を作れませんでした: " << error.message() << '\n';
        return 1;
    }
    return 0;
}

// kirobu-make-candidates ENAMDICT OUTPUT: writes the program's candidate file from Debian's
// ENAMDICT (EUC-JP), with the stroke counts of the program's own stroke lookup.

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "naming/CandidateList.h"
#include "naming/Enamdict.h"

namespace {

// Decodes EUC-JP (JIS X 0208 and 0212) to UTF-8; an undecodable byte becomes U+FFFD.
std::string DecodeEucJp(const std::string& bytes) {
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    std::string out(bytes.size() * 3 / 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            const std::size_t used = static_cast<std::size_t>(to - out.data());
            out.resize(out.size() * 2);
            to = out.data() + used;
            toLeft = out.size() - used;
        } else if (toLeft >= 3) {  // EILSEQ or EINVAL: one byte becomes U+FFFD
            *to++ = '\xEF';
            *to++ = '\xBF';
            *to++ = '\xBD';
            toLeft -= 3;
            ++in;
            --inLeft;
        } else {
            errno = E2BIG;
        }
    }
    iconv_close(cd);
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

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
    const auto candidates = kirobu::SelectCandidates(ParseEntries(DecodeEucJp(bytes.str())));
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

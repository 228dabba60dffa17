// SPDX-License-Identifier: GPL-3.0-or-later
// kirobu-stroke-coverage ENAMDICT DATA_DIR [MIN_PERCENT]: how many of ENAMDICT's surnames and
// given names of one to three characters the stroke auto-fill counts completely (no box left
// 0), from the table alone and with the layers beyond it, and how many the 旧字体 school counts
// completely from its own data (no character left at its modern count). With MIN_PERCENT, exits
// 1 when the layered figure of either list falls below it.

#include <charconv>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Enamdict.h"
#include "EnamdictInputs.h"
#include "platform/AppPath.h"
#include "platform/Utf8.h"
#include "strokes/StrokeLookup.h"

namespace {

using kirobu::KanjiDictionary;

// Collects the distinct spellings into two sets, then runs each set through the stroke lookup
// three times: without a kanji dictionary, with the one from ReadEnamdictInputs, and under the Kyu
// school with a dictionary main loads itself. Report prints the three figures of a list and
// returns the second, which main holds against the minimum. Bad arguments exit with 2, inputs that
// fail to load with 1.
struct NameLists {
    std::set<std::string> surnames;
    std::set<std::string> givenNames;
};

// Being sets, the lists count a spelling once however many readings it has; a name used as both
// surname and given name goes into both.
NameLists ReadNames(const std::string& text) {
    NameLists lists;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto entry = kirobu::ParseEnamdictLine(line);
        if (!entry) continue;
        const std::size_t length = kirobu::CharacterCount(entry->headword);
        if (length < 1 || length > 3) continue;
        if (entry->surname) lists.surnames.insert(entry->headword);
        if (entry->sexes != 0) lists.givenNames.insert(entry->headword);
    }
    return lists;
}

bool FillsCompletely(const std::string& name, const KanjiDictionary* beyondTable,
                     kirobu::CountingSchool school) {
    for (const kirobu::StrokeCount& count : kirobu::LookupStrokes(name, beyondTable, school)) {
        // An undecided character may have a nonzero count, so the count alone would not reveal it.
        if (count.strokes == 0 || count.source == kirobu::StrokeSource::KyuUndecided) return false;
    }
    return true;
}

struct Coverage {
    std::size_t filled = 0;
    std::size_t all = 0;
    double Percent() const {
        // An empty list counts as full coverage. Dividing 0 by 0 would give NaN, which fails every
        // >= comparison, even against a minimum of 0.
        return all == 0 ? 100.0 : 100.0 * static_cast<double>(filled) / static_cast<double>(all);
    }
};

Coverage CoverageOf(const std::set<std::string>& names, const KanjiDictionary* beyondTable,
                    kirobu::CountingSchool school = kirobu::CountingSchool::Shin) {
    Coverage coverage;
    coverage.all = names.size();
    for (const std::string& name : names) {
        if (FillsCompletely(name, beyondTable, school)) ++coverage.filled;
    }
    return coverage;
}

// The fixed format and precision stay set on the stream; the counts are integers and print the
// same regardless.
std::ostream& operator<<(std::ostream& out, const Coverage& coverage) {
    return out << coverage.filled << " (" << std::fixed << std::setprecision(2)
               << coverage.Percent() << " %)";
}

// Prints one list's figures; returns the layered percentage.
double Report(const char* what, const std::set<std::string>& names,
              const KanjiDictionary& dictionary, const KanjiDictionary& kyu) {
    const Coverage layered = CoverageOf(names, &dictionary);
    std::cout << what << ": " << names.size() << ", filled completely from the table alone "
              << CoverageOf(names, nullptr) << ", with the layers beyond it " << layered
              << ", by the 旧字体 data " << CoverageOf(names, &kyu, kirobu::CountingSchool::Kyu)
              << '\n';
    return layered.Percent();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "使い方: kirobu-stroke-coverage ENAMDICT 漢字辞書のディレクトリ [最低の%]\n";
        return 2;
    }
    // No percentage is below 0, so without the third argument the final check passes.
    double minimum = 0;
    if (argc == 4) {
        const std::string_view text = argv[3];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minimum);
        // from_chars stops at the first character it cannot use, so "95%" parses as 95 but ends
        // early and is refused here.
        if (error != std::errc() || end != text.data() + text.size()) {
            std::cerr << "最低の%「" << text << "」が数ではありません\n";
            return 2;
        }
    }
    const auto inputs = kirobu::ReadEnamdictInputs(argv[1], argv[2]);
    if (!inputs) return 1;
    const std::string dataDir = kirobu::WithTrailingSlash(argv[2]);
    const kirobu::Expected<KanjiDictionary> kyu =
        kirobu::LoadKanjiDictionary(dataDir, kirobu::CountingSchool::Kyu);
    // A load can succeed and still carry a message; here that ends the run too, while
    // ReadEnamdictInputs looks only at ok().
    if (!kyu.ok() || !kyu.message().empty()) {
        std::cerr << kyu.message() << '\n';
        return 1;
    }
    const NameLists lists = ReadNames(inputs->enamdict);
    const double surnames = Report("surnames", lists.surnames, inputs->kanji, *kyu);
    const double givenNames = Report("given names", lists.givenNames, inputs->kanji, *kyu);
    // Compares the unrounded values: 94.996 prints as 95.00 yet misses a minimum of 95.
    return surnames >= minimum && givenNames >= minimum ? 0 : 1;
}

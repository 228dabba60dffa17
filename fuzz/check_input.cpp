// SPDX-License-Identifier: GPL-3.0-or-later
// CheckInput over arbitrary field texts: it must return normally, and whatever it accepts must
// hold the validated ranges and divine without leaving 0..144.
#include <cstdlib>

#include "FuzzInput.h"
#include "divination/CalcKaku.h"
#include "divination/CheckInput.h"
#include "person/PersonLimits.h"
#include "platform/Utf8.h"
#include "report/WriteJudgingSections.h"

namespace {

// Both ends are inclusive.
bool InRange(std::int16_t value, int low, int high) {
    return value >= low && value <= high;
}

// Runs only on values CheckInput reported no error for, and aborts at the first broken rule.
void CheckAccepted(const kirobu::InputValues& v) {
    const std::size_t sei = kirobu::CharacterCount(v.Sei);
    const std::size_t mei = kirobu::CharacterCount(v.Mei);
    using kirobu::kMaxPartCharacters, kirobu::kMaxStrokes;
    // Lengths count characters, not bytes, so a kanji of three UTF-8 bytes counts as 1.
    if (sei < 1 || sei > kMaxPartCharacters || mei < 1 || mei > kMaxPartCharacters) std::abort();
    // Each name part has three adjacent stroke slots, reached as first, first + 1 and first + 2;
    // this loop depends on that order.
    for (const kirobu::Slot first : {kirobu::kS1, kirobu::kM1}) {
        const auto& s = v.strokes;
        if (!InRange(s[first], kirobu::kMinStrokes, kMaxStrokes)) std::abort();
        if (!InRange(s[first + 1], 0, kMaxStrokes) || !InRange(s[first + 2], 0, kMaxStrokes)) {
            std::abort();
        }
        // Strokes fill from the front: 5, 3, 0 passes, while 5, 0, 3 aborts.
        if (s[first + 1] == 0 && s[first + 2] != 0) std::abort();
    }
    if (v.AgeCode != 1 && v.AgeCode != 2) std::abort();

    // Calculated only after the strokes passed the checks above, so a value outside 0..144 comes
    // from the calculation.
    const kirobu::KakuTable table = kirobu::CalcKaku(v);
    for (const kirobu::KakuLevel& level : table) {
        for (std::int16_t value :
             {level.Tenkaku, level.Jinkaku, level.Chikaku, level.Soukaku, level.Gaikaku,
              level.Shakaiun, level.Kateiun, level.NaiunA, level.NaiunB}) {
            if (!InRange(value, 0, 144)) std::abort();
        }
    }
    std::string report;
    kirobu::WriteJudgingSections(table, report);
    if (report.empty()) std::abort();
}

}  // namespace

// Input: see FieldsFromFuzzInput.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kirobu::InputFields fields = kirobu::FieldsFromFuzzInput(data, size);

    const kirobu::CheckResult result = kirobu::CheckInput(fields);
    // Compared as an integer, so a value matching no enumerator is caught too.
    if (static_cast<int>(result.error) < 0 || static_cast<int>(result.error) > 4) std::abort();
    if (result.error == kirobu::InputError::None) CheckAccepted(result.values);
    // Reads the raw boxes even when CheckInput refused the fields; the results are dropped, as
    // only a normal return matters.
    for (const std::string& box : fields.strokes) (void)kirobu::ReadStrokeBox(box);
    return 0;
}

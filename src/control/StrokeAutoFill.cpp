// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/StrokeAutoFill.h"

#include <utility>

#include "strokes/FillStrokes.h"

namespace kirobu {

// Fills stroke boxes for a name, loading the kanji data only when a lookup first needs it. Fill
// asks DictionaryFor for the dictionary that suits the settings, then turns each count found into
// text and a note. The loaded data is kept between calls, and SetSchool drops it when it lacks
// what Kyu needs.
StrokeAutoFill::StrokeAutoFill(std::string dataDir, bool beyondTable, CountingSchool school)
    : dataDir_(std::move(dataDir)), beyondTable_(beyondTable), school_(school) {}

void StrokeAutoFill::SetSchool(CountingSchool school) {
    school_ = school;
    // Data read for Shin lacks the old-form counts: read it again for Kyu.
    if (school == CountingSchool::Kyu && !kyuRead_) kanji_.reset();
}

const KanjiDictionary* StrokeAutoFill::DictionaryFor(std::string_view name, std::string& failure) {
    const bool kyu = school_ == CountingSchool::Kyu;
    if (!beyondTable_ && !kyu) return nullptr;
    if (!kanji_ && NeedsBeyondTable(name, school_)) {
        Expected<KanjiDictionary> load = LoadKanjiDictionary(dataDir_, school_);
        // Copied even when the load succeeded, since a partial load also reports through its
        // message.
        failure = load.message();
        // A failed load stores an empty dictionary, so later fills neither retry nor repeat the
        // failure.
        kanji_ = load.ok() ? std::move(*load) : KanjiDictionary();
        kyuRead_ = kyu;
    }
    // Until a name needs more than the table, an empty dictionary stands in for the data.
    static const KanjiDictionary kNotYetNeeded;
    return kanji_ ? &*kanji_ : &kNotYetNeeded;
}

NameFill StrokeAutoFill::Fill(std::string_view name) {
    NameFill fill;
    const auto counts = FillStrokeCounts(name, DictionaryFor(name, fill.failure), school_);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i]) {
            fill.boxes[i] =
                FilledBox{std::to_string(counts[i]->strokes), FilledBeyondTableNote(*counts[i])};
        }
    }
    return fill;
}

// A Kanji count of 12 reads 「表にない文字です。漢字辞書の画数 12 を入れました。」 plus the closing caution; KyuUndecided
// returns its own text.
std::string FilledBeyondTableNote(const StrokeCount& count) {
    std::string where;
    switch (count.source) {
        case StrokeSource::Kanji:
            where = "漢字辞書の画数";
            break;
        case StrokeSource::Kana:
            where = "元のかなから求めた画数";
            break;
        case StrokeSource::Repeat:
            where = "前の文字から求めた画数";
            break;
        case StrokeSource::KyuUndecided:
            return "旧字体の画数が決まらない文字です。新字体の画数 " +
                   std::to_string(count.strokes) + " を入れました。必要なら直してください。";
        case StrokeSource::Table:
        case StrokeSource::None:
        case StrokeSource::Kyu:
            return {};
    }
    return "表にない文字です。" + where + " " + std::to_string(count.strokes) +
           " を入れました。数え方は流派によって違うことがあります。";
}

}  // namespace kirobu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "naming/Candidate.h"
#include "naming/CandidateFileFormat.h"
#include "platform/Status.h"

namespace kirobu {

// The fixed order of the candidates: reading in kana order (katakana folded to hiragana, then
// code points), then spelling in code point order, then the reading as written.
bool NameOrderLess(const Candidate& a, const Candidate& b);

// One reading of a kanji that composed names may use, with its counts by school.
struct KanjiReading {
    std::string_view reading;  // hiragana
    std::string_view character;
    std::array<std::int16_t, 2> strokes{};  // [0] 新字体, [1] 旧字体
};

// A candidate record of a loaded file, whose offsets and counts were checked when it was loaded.
inline Candidate DecodeRecord(const CandidateRecord& record, std::string_view text) {
    const char* at = text.data();
    return {{at + record.name, record.nameBytes},
            {at + record.reading, record.readingBytes},
            {at + record.folded, record.foldedBytes},
            {record.strokes[0][0], record.strokes[0][1], record.strokes[0][2]},
            {record.strokes[1][0], record.strokes[1][1], record.strokes[1][2]},
            record.sexes,
            record.flags};
}

inline KanjiReading DecodeRecord(const KanjiRecord& record, std::string_view text) {
    const char* at = text.data();
    return {{at + record.reading, record.readingBytes},
            {at + record.character, record.characterBytes},
            {record.strokes[0], record.strokes[1]}};
}

// The records of one kind in a loaded candidate file, read where they lie: an element is decoded
// from its record when it is asked for, so that loading writes nothing per record.
template <typename Record, typename Value>
class RecordList {
public:
    class Iterator {
    public:
        // An input iterator: an element is a value made on reading, not a reference into the list.
        using iterator_category = std::input_iterator_tag;
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        using reference = Value;
        using pointer = void;
        Iterator() = default;
        Iterator(const RecordList* list, std::size_t index) : list_(list), index_(index) {}
        Value operator*() const { return (*list_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) { return {list_, index_++}; }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const RecordList* list_ = nullptr;
        std::size_t index_ = 0;
    };

    RecordList() = default;
    RecordList(const Record* records, std::size_t count, std::string_view text)
        : records_(records), count_(count), text_(text) {}

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Value operator[](std::size_t index) const { return DecodeRecord(records_[index], text_); }
    // Starts fetching a record from memory, for a reader that goes through them out of order.
    void Prefetch(std::size_t index) const { __builtin_prefetch(records_ + index); }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count_}; }

    friend bool operator==(const RecordList& a,
                           const RecordList& b) requires std::equality_comparable<Value> {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    const Record* records_ = nullptr;
    std::size_t count_ = 0;
    std::string_view text_;
};

// The first index from `from` on at which pred turns false, for a list whose elements from
// there on hold pred up to some point and not after it: a binary search.
template <typename List, typename Pred>
std::size_t PartitionPoint(const List& list, std::size_t from, Pred pred) {
    std::size_t last = std::max(from, list.size());
    while (from < last) {
        const std::size_t middle = from + (last - from) / 2;
        if (pred(list[middle])) {
            from = middle + 1;
        } else {
            last = middle;
        }
    }
    return from;
}

using CandidateNames = RecordList<CandidateRecord, Candidate>;
using KanjiReadings = RecordList<KanjiRecord, KanjiReading>;

// The candidate file's contents, read in place.
struct CandidateSet {
    std::shared_ptr<const void> storage;  // the file's bytes, which the records and texts lie in
    std::string_view notice;              // the source and licence
    CandidateNames names;                 // the dictionary's names, in NameOrderLess order
    KanjiReadings kanji;                  // sorted by reading, then character
};

using CandidateLoad = Expected<std::shared_ptr<const CandidateSet>>;

// Reads a candidate file's bytes. A file of another layout, or one whose records point outside
// its text or hold impossible counts, fails whole with a Japanese message.
CandidateLoad ParseCandidateFile(std::string bytes);

// Reads and parses dataDir + kCandidateFileName (dataDir ends in "/"). A file without any
// candidate is damaged too.
CandidateLoad LoadCandidates(const std::string& dataDir);

}  // namespace kirobu

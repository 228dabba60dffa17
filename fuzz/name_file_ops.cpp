// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of count, read, add and delete on Name.txt, each possibly with one failing
// file operation, over an in-memory file system and against a model of the file's bytes. The
// database starts empty, small, odd-sized or within three records of the 32767 limit, that one
// perhaps with a partial last record. After every step a success must have done exactly what
// the model says, a failure nothing at all, and no descriptor or temporary file may be left.
//
// Files and model share one image of 32768 records, so only what a step writes costs anything.
// A deletion in a large database still reads and rewrites all 2.6 MB, the time of dozens of
// other runs, so there only a few position byte pairs name a record. Such deletions are in
// replay/name_file_ops, replayed but kept out of the fuzzing run's corpus.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MemoryFileOps.h"
#include "namedb/NameFile.h"

namespace {

using kirobu::kMaxRecordCount;
using kirobu::kNameRecordSize;
using kirobu::fuzz::MemoryFileOps;
using kirobu::fuzz::SharedBytes;

constexpr auto kRecordSize = static_cast<std::int64_t>(kNameRecordSize);
constexpr std::int64_t kLargeCount = 1000;
constexpr unsigned kMaxSteps = 16;
const std::string kDir = "/db/";
const std::string kName = kDir + "Name.txt";

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    unsigned Next() { return at_ < size_ ? data_[at_++] : 0U; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void Check(bool condition) {
    if (!condition) std::abort();
}

// A record the fuzzer can tell apart from the others by its number in S1 and S2.
std::string RawRecord(unsigned number) {
    std::string bytes(kNameRecordSize, ' ');
    for (std::size_t i = 12; i < 28; ++i) bytes[i] = '\0';
    bytes[12] = static_cast<char>(number & 0xFFU);
    bytes[13] = static_cast<char>((number >> 8) & 0x7FU);
    bytes[14] = static_cast<char>((number >> 15) & 0xFFU);
    return bytes;
}

std::int64_t RoundedCount(std::int64_t length) {
    std::int64_t count = length / kRecordSize;
    const std::int64_t rest = length % kRecordSize;
    if (rest * 2 > kRecordSize || (rest * 2 == kRecordSize && count % 2 == 1)) ++count;
    return count;
}

std::int64_t WholeCount(std::int64_t length) {
    return (length + kRecordSize - 1) / kRecordSize;
}

std::int64_t Length(const SharedBytes& file) {
    return static_cast<std::int64_t>(file.size());
}

std::string RecordAt(const SharedBytes& file, std::int64_t n) {
    if (n < 1) return {};
    return file.Text(static_cast<std::size_t>((n - 1) * kRecordSize), kNameRecordSize);
}

// Every starting database is a prefix of records 1, 2, ... 32768, built once.
SharedBytes InitialDatabase(Bytes& in) {
    static const auto image = [] {
        std::string records;
        records.reserve(static_cast<std::size_t>(kMaxRecordCount + 1) * kNameRecordSize);
        for (unsigned i = 1; i <= static_cast<unsigned>(kMaxRecordCount) + 1; ++i) {
            records += RawRecord(i);
        }
        return std::make_shared<const std::string>(std::move(records));
    }();
    std::size_t length = 0;
    switch (in.Next() % 4) {
        case 0:
            break;
        case 1:
            length = in.Next() % 6 * kNameRecordSize;
            break;
        case 2: {
            length = (static_cast<std::size_t>(kMaxRecordCount) - in.Next() % 3) * kNameRecordSize;
            const unsigned tail = in.Next();
            if ((tail & 0x80U) != 0) length += 1 + tail % (kNameRecordSize - 1);
            break;
        }
        default:
            length = 2 * kNameRecordSize + 1 + in.Next() % (kNameRecordSize - 1);
    }
    return length == 0 ? SharedBytes() : SharedBytes(image, 0, length);
}

// A record number near either end, or one just outside. A deletion in a large database names a
// record only for 8 pairs of bytes in 65536, picked by a hash and without a branch, so that the
// fuzzer can neither learn them from a comparison nor favour such runs for an edge of their own.
std::int16_t PositionFrom(Bytes& in, std::int64_t count, bool deletesInLarge) {
    const unsigned where = in.Next();
    const unsigned delta = in.Next();
    const std::uint32_t mixed = (((where << 8U) | delta) + 1U) * 0x9E3779B1U;
    const bool outside = deletesInLarge & ((mixed >> 20U) != 0U);
    const unsigned kind = (where % 4) | (static_cast<unsigned>(outside) << 1U);
    std::int64_t position = 0;
    if (kind == 0) position = 1 + delta % 6;
    if (kind == 1) position = count - delta % 3;
    if (kind == 2) position = count + 1 + delta % 2;
    if (kind == 3) position = -static_cast<std::int64_t>(delta % 2);
    // Past 32767 the number wraps to a negative one, as a caller's 16-bit number would.
    return static_cast<std::int16_t>(position);
}

struct NewRecord {
    kirobu::NameRecord person;
    std::string bytes;  // as an add stores it
};

// What the n-th add of a run adds, a record numbered 40000 + n, encoded once. Its texts are
// empty, so that an add spends its time on the file rather than on encoding blanks.
const NewRecord& NewRecordNumber(unsigned n) {
    static const auto records = [] {
        std::vector<NewRecord> all;
        for (unsigned i = 0; i <= kMaxSteps; ++i) {
            kirobu::NameRecord person = kirobu::DecodeNameRecord(RawRecord(40000U + i));
            person.姓.clear();
            person.名.clear();
            person.備考.clear();
            std::string bytes = kirobu::EncodeNameRecord(person).value();
            all.push_back({std::move(person), std::move(bytes)});
        }
        return all;
    }();
    return records.at(n);
}

SharedBytes FileNow(const MemoryFileOps& ops) {
    const auto it = ops.files.find(kName);
    return it == ops.files.end() ? SharedBytes() : it->second->bytes;
}

// The file with a partial last record completed, as every writer leaves it.
SharedBytes Completed(const SharedBytes& file) {
    const std::size_t rest = file.size() % kNameRecordSize;
    if (rest == 0) return file;
    SharedBytes after = file;
    after.Append(kirobu::CompleteRecordBytes(file.Text(file.size() - rest)).substr(rest));
    return after;
}

// What an add makes of the file, or nullopt when it is refused.
std::optional<SharedBytes> Added(const SharedBytes& file, const std::string& record) {
    const std::int64_t length = Length(file);
    if (RoundedCount(length) > kMaxRecordCount || WholeCount(length) >= kMaxRecordCount) {
        return std::nullopt;
    }
    SharedBytes after = Completed(file);
    after.Append(record);
    return after;
}

// What a deletion makes of the file, or nullopt when it is refused.
std::optional<SharedBytes> Deleted(const SharedBytes& file, std::int64_t position,
                                   const std::optional<std::string>& seen) {
    const std::int64_t count = RoundedCount(Length(file));
    if (count > kMaxRecordCount || position < 1 || position > count) return std::nullopt;
    if (seen && RecordAt(file, position) != *seen) return std::nullopt;
    SharedBytes after = Completed(file);
    after.Erase(static_cast<std::size_t>(position - 1) * kNameRecordSize, kNameRecordSize);
    return after;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    MemoryFileOps ops;
    SharedBytes model = InitialDatabase(in);
    if (!model.empty()) ops.Put(kName, model);
    unsigned added = 0;
    for (unsigned step = 0; step < kMaxSteps && !in.Empty(); ++step) {
        const unsigned fault = in.Next();
        ops.failAt = (fault & 0x80U) != 0 ? static_cast<int>(fault & 0x1FU) : -1;
        ops.failError = (fault & 0x40U) != 0 ? ENOSPC : EIO;
        const unsigned op = in.Next() % 5;
        const std::int64_t count = RoundedCount(Length(model));
        const std::int16_t position = PositionFrom(in, count, op >= 3 && count > kLargeCount);
        std::optional<SharedBytes> expected;  // the file after a success
        bool ok = false;
        if (op == 0) {
            const kirobu::CountResult counted = kirobu::CountRecords(kDir, ops);
            ok = counted.status.ok();
            Check(!ok || (count <= kMaxRecordCount && counted.count == count));
            expected = model;
        } else if (op == 1) {
            const kirobu::ReadResult read = kirobu::ReadRecord(kDir, position, ops);
            ok = read.status.ok();
            Check(!ok || read.bytes == RecordAt(model, position));
            expected = model;
        } else if (op == 2) {
            const NewRecord& record = NewRecordNumber(++added);
            const kirobu::AddResult result = kirobu::AddRecord(kDir, record.person, ops);
            ok = result.status.ok();
            expected = Added(model, record.bytes);
            Check(!ok || (expected && result.number == RoundedCount(Length(*expected))));
        } else {
            std::optional<std::string> seen;
            if (op == 4) {
                seen = RecordAt(model, position);
                if ((in.Next() & 1U) != 0 && !seen->empty()) (*seen)[0] = '#';
            }
            const kirobu::DeleteResult result = kirobu::DeleteRecord(kDir, position, seen, ops);
            ok = result.status.ok();
            expected = Deleted(model, position, seen);
            Check(!ok || (expected && result.deleted == RecordAt(model, position) &&
                          result.count == WholeCount(Length(model)) - 1));
            Check(ok || !result.changed || seen);
        }
        const SharedBytes now = FileNow(ops);
        Check(ok ? (expected && now == *expected) : now == model);
        Check(ops.OpenCount() == 0);
        Check(ops.files.count(kDir + "Eman.txt") == 0);
        model = now;
    }
    return 0;
}

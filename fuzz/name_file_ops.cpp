// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of count, read, add and delete on Name.txt, each possibly with one failing
// file operation, over an in-memory file system and against a model of the file's bytes. The
// database starts empty, small, odd-sized or within three records of the 32767 limit. After
// every step a success must have done exactly what the model says, a failure nothing at all,
// and no descriptor or temporary file may be left.
#include <cstdlib>
#include <optional>
#include <string>

#include "MemoryFileOps.h"
#include "namedb/NameFile.h"

namespace {

using kirobu::kMaxRecordCount;
using kirobu::kNameRecordSize;
using kirobu::fuzz::MemoryFileOps;

constexpr auto kRecordSize = static_cast<std::int64_t>(kNameRecordSize);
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

std::string RecordAt(const std::string& file, std::int64_t n) {
    const auto offset = static_cast<std::size_t>((n - 1) * kRecordSize);
    return offset < file.size() ? file.substr(offset, kNameRecordSize) : std::string();
}

std::string InitialDatabase(Bytes& in) {
    switch (in.Next() % 4) {
        case 0:
            return {};
        case 1: {
            std::string file;
            for (unsigned i = 1, n = in.Next() % 6; i <= n; ++i) file += RawRecord(i);
            return file;
        }
        case 2: {
            static const std::string full = [] {
                std::string file;
                file.reserve(static_cast<std::size_t>(kMaxRecordCount) * kNameRecordSize);
                for (unsigned i = 1; i <= static_cast<unsigned>(kMaxRecordCount); ++i) {
                    file += RawRecord(i);
                }
                return file;
            }();
            return full.substr(0, full.size() - in.Next() % 3 * kNameRecordSize);
        }
        default: {
            std::string file = RawRecord(1) + RawRecord(2);
            return file + RawRecord(3).substr(0, 1 + in.Next() % (kNameRecordSize - 1));
        }
    }
}

std::string FileNow(const MemoryFileOps& ops) {
    const auto it = ops.files.find(kName);
    return it == ops.files.end() ? std::string() : it->second->bytes;
}

// What an add makes of the file, or nullopt when it is refused.
std::optional<std::string> Added(const std::string& file, const std::string& record) {
    const auto length = static_cast<std::int64_t>(file.size());
    if (RoundedCount(length) > kMaxRecordCount || WholeCount(length) >= kMaxRecordCount) {
        return std::nullopt;
    }
    std::string after = file;
    if (length % kRecordSize != 0) {
        after += kirobu::CompleteRecordBytes(
                     file.substr(file.size() / kNameRecordSize * kNameRecordSize))
                     .substr(file.size() % kNameRecordSize);
    }
    return after + record;
}

// What a deletion makes of the file, or nullopt when it is refused.
std::optional<std::string> Deleted(const std::string& file, std::int64_t position,
                                   const std::optional<std::string>& seen) {
    const auto length = static_cast<std::int64_t>(file.size());
    const std::int64_t count = RoundedCount(length);
    if (count > kMaxRecordCount || position < 1 || position > count) return std::nullopt;
    if (seen && RecordAt(file, position) != *seen) return std::nullopt;
    std::string after;
    if (length % kRecordSize == 0) {
        after = file;
        return after.erase(static_cast<std::size_t>(position - 1) * kNameRecordSize,
                           kNameRecordSize);
    }
    for (std::int64_t n = 1; n <= WholeCount(length); ++n) {
        if (n != position) after += kirobu::CompleteRecordBytes(RecordAt(file, n));
    }
    return after;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    MemoryFileOps ops;
    std::string model = InitialDatabase(in);
    if (!model.empty()) ops.Put(kName, model);
    unsigned added = 0;
    for (int step = 0; step < 16 && !in.Empty(); ++step) {
        const unsigned fault = in.Next();
        ops.failAt = (fault & 0x80U) != 0 ? static_cast<int>(fault & 0x1FU) : -1;
        ops.failError = (fault & 0x40U) != 0 ? ENOSPC : EIO;
        const unsigned op = in.Next() % 5;
        const std::int64_t count = RoundedCount(static_cast<std::int64_t>(model.size()));
        const auto position = static_cast<std::int16_t>(
            count >= 3 && (in.Next() & 1U) != 0 ? count - in.Next() % 3 : 1 + in.Next() % 6);
        std::optional<std::string> expected;  // the file after a success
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
            const std::string record = RawRecord(40000U + ++added);
            kirobu::NameRecord person = kirobu::DecodeNameRecord(record);
            const kirobu::AddResult result = kirobu::AddRecord(kDir, person, ops);
            ok = result.status.ok();
            expected = Added(model, kirobu::EncodeNameRecord(person).value());
            Check(!ok || (expected && result.number == RoundedCount(static_cast<std::int64_t>(
                                                           expected->size()))));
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
                          result.count == WholeCount(static_cast<std::int64_t>(model.size())) - 1));
            Check(ok || !result.changed || seen);
        }
        const std::string now = FileNow(ops);
        Check(ok ? (expected && now == *expected) : now == model);
        Check(ops.OpenCount() == 0);
        Check(ops.files.count(kDir + "Eman.txt") == 0);
        model = now;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a reading file: reading must not crash, the records must be those a second,
// deliberately plain reader of the list-input rules finds, and the lookup must give the first
// record carrying the value, else the last record.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "report/ReadingFile.h"

namespace {

// The list-input rules, one byte at a time: fields are separated by a comma or a line end (CR LF,
// CR or LF); spaces before a field are skipped; a field starting with a double quote runs to the
// next one and whatever follows it up to the separator is dropped; an unquoted field loses its
// trailing spaces. Records are pairs of fields, read while anything but spaces and line ends is
// left; a record's line is that of the first byte of its number field's search.
struct PlainRecord {
    std::optional<std::int16_t> number;
    std::string text;
    int line;
};

bool IsSeparator(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

std::optional<std::int16_t> PlainNumber(const std::string& field) {
    std::size_t i = 0;
    bool negative = false;
    if (i < field.size() && field[i] == '+') {
        ++i;
    } else if (i < field.size() && field[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == field.size()) return std::nullopt;
    long value = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9') return std::nullopt;
        value = value * 10 + (field[i] - '0');
        if (value > 32768) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 32767) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::vector<PlainRecord> PlainRead(const std::string& bytes) {
    std::size_t end = bytes.size();
    while (end > 0 && (bytes[end - 1] == ' ' || bytes[end - 1] == '\r' || bytes[end - 1] == '\n')) {
        --end;
    }
    std::vector<int> lineAt(bytes.size() + 1, 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool lineEnds = bytes[i] == '\n' ||
                              (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
        lineAt[i + 1] = lineAt[i] + (lineEnds ? 1 : 0);
    }
    std::size_t at = 0;
    auto field = [&] {
        while (at < bytes.size() && bytes[at] == ' ') ++at;
        std::string value;
        if (at < bytes.size() && bytes[at] == '"') {
            for (++at; at < bytes.size() && bytes[at] != '"'; ++at) value += bytes[at];
            while (at < bytes.size() && !IsSeparator(bytes[at])) ++at;
        } else {
            for (; at < bytes.size() && !IsSeparator(bytes[at]); ++at) value += bytes[at];
            while (!value.empty() && value.back() == ' ') value.pop_back();
        }
        if (at < bytes.size()) {
            const bool crLf = bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n';
            at += crLf ? 2 : 1;
        }
        return value;
    };
    std::vector<PlainRecord> records;
    while (at < end) {
        const int line = lineAt[at];
        const std::optional<std::int16_t> number = PlainNumber(field());
        records.push_back({number, kirobu::DecodeCp932(field()), line});
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kirobu::ReadingFile file(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<kirobu::ReadingRecord> records = file.Records();
    const std::vector<PlainRecord> plain =
        PlainRead(std::string(reinterpret_cast<const char*>(data), size));
    if (plain.size() != records.size()) std::abort();
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (plain[i].number != records[i].number || plain[i].text != records[i].text ||
            plain[i].line != records[i].line) {
            std::abort();
        }
    }
    for (std::int16_t value : {std::int16_t{0}, std::int16_t{1}, std::int16_t{32}, std::int16_t{90},
                               std::int16_t{-1}, std::int16_t{32767}}) {
        const std::optional<std::string> found = file.Find(value);
        if (records.empty()) {
            if (found) std::abort();
            continue;
        }
        const kirobu::ReadingRecord* expected = &records.back();
        for (const kirobu::ReadingRecord& record : records) {
            if (record.number == value) {
                expected = &record;
                break;
            }
        }
        if (!found || *found != expected->text) std::abort();
    }
    return 0;
}

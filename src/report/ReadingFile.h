// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kirobu {

// One number,text record of a reading file.
struct ReadingRecord {
    // The number field; nullopt when it is not a whole decimal number in the 16-bit range, so the
    // record never matches a value.
    std::optional<std::int16_t> number;
    std::string text;  // the text field decoded from CP932 to UTF-8
    int line = 0;      // the 1-based line on which the record's number field starts
};

// A reading file: CP932 text read as comma-separated list input, two fields per record. Any
// bytes read as some records (none for a file of nothing but spaces and line ends).
class ReadingFile {
public:
    explicit ReadingFile(std::string bytes);

    // Reads the regular file at path; nullopt when it is missing, not a regular file, too large or
    // cannot be read.
    static std::optional<ReadingFile> Load(const std::string& path);

    std::vector<ReadingRecord> Records() const;

    // The reading for a grid value: the text of the first record whose number equals value, else
    // that of the last record; nullopt when the file holds no record.
    std::optional<std::string> Find(std::int16_t value) const;

private:
    std::string bytes_;
};

// The reading line of one block: the reading for value from the file fileName in dataDir (a
// directory path ending in "/"), read afresh, or a note naming the file when it cannot be read
// or holds no record.
std::string LookupReading(const std::string& dataDir, std::string_view fileName,
                          std::int16_t value);

}  // namespace kirobu

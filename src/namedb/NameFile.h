#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "namedb/FileOps.h"
#include "namedb/NameRecord.h"

namespace kirobu {

// The outcome of one operation on the name database's files. On failure, message is a Japanese
// sentence for the user naming the file, its full path and the reason. A success may carry a
// message too: a warning to show, the operation itself is done (see DeleteRecord).
struct DbStatus {
    bool ok = true;
    std::string message;
};

struct CountResult {
    DbStatus status;
    std::int16_t count = 0;  // RecordCount
};

inline constexpr std::string_view kNameFileName = "Name.txt";
inline constexpr std::string_view kTempFileName = "Eman.txt";
// Record numbers are 16-bit signed, so this is the largest database.
inline constexpr std::int16_t kMaxRecordCount = 32767;

// Every function below takes the program's directory (a path ending in "/"; one is added when
// missing), opens the file it needs, does its one thing and closes it again. Opening Name.txt
// creates it empty when it is absent. Nothing is held open between calls and no counter is kept:
// RecordCount and CurrentPosition are the caller's, to change only after a success.

// Counts the 80-byte records of Name.txt: the length / 80, rounded half to even.
CountResult CountRecords(const std::string& dir);
CountResult CountRecords(const std::string& dir, FileOps& ops);

struct ReadResult {
    DbStatus status;
    NameRecord record;  // blank when the read failed
};

// Reads record n (1-based). Beyond the end of the file it is a blank record (empty texts, all
// numbers 0); a partial last record gives the bytes that are there and blanks for the rest.
ReadResult ReadRecord(const std::string& dir, std::int16_t n, FileOps& ops = DefaultFileOps());

// Writes record n (1-based), overwriting it or extending the file. The record is encoded first:
// a character CP932 cannot represent refuses it and nothing is written. The write is checked and
// synced; on a failure the file gets back its old bytes and length.
DbStatus WriteRecord(const std::string& dir, std::int16_t n, const NameRecord& record,
                     FileOps& ops = DefaultFileOps());

// Refuses an add when the database already holds kMaxRecordCount records.
DbStatus CheckAddLimit(std::int16_t count);

// Appends the record as number count + 1, count being the caller's RecordCount.
DbStatus AddRecord(const std::string& dir, std::int16_t count, const NameRecord& record,
                   FileOps& ops = DefaultFileOps());

// Deletes record position of count (the caller's CurrentPosition and RecordCount): the kept
// records are written to Eman.txt, which is synced and then renamed over Name.txt. Name.txt is
// never deleted first, so on any failure it stays as it was and Eman.txt is removed. A position
// outside 1..count is refused. A success with a message means the directory could not be
// synced after the rename: the deletion is done, the message is a warning.
DbStatus DeleteRecord(const std::string& dir, std::int16_t position, std::int16_t count,
                      FileOps& ops = DefaultFileOps());

// Removes an Eman.txt left behind by an interrupted deletion; run at start-up. No file is no
// error.
DbStatus RemoveLeftoverTemp(const std::string& dir, FileOps& ops = DefaultFileOps());

}  // namespace kirobu

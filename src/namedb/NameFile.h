// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "namedb/NameRecord.h"
#include "platform/DataPaths.h"
#include "platform/FileOps.h"
#include "platform/Status.h"

namespace kirobu {

// Every result below carries the Status of its operation. On failure, its message is a Japanese
// sentence for the user naming the file, its full path and the reason. A success may carry a
// warning to show; the operation itself is done (see DeleteRecord).

struct CountResult {
    Status status;
    std::int16_t count = 0;  // RecordCount
};

inline constexpr std::string_view kNameFileName = kUserDatabaseFile;
inline constexpr std::string_view kTempFileName = "Eman.txt";
// The largest database is kMaxRecordCount records (person/PersonLimits.h).

// Every function below takes the program's directory (a path ending in "/"; one is added when
// missing), opens the file it needs, does its one thing and closes it again. Nothing is held
// open between calls and no counter is kept: the caller's RecordCount and CurrentPosition come
// from the results. Name.txt must be a regular file (a FIFO, device, socket or directory is
// refused with a message); a symbolic link to one is followed.
//
// Readers never create Name.txt: an absent file is an empty database. Writers (AddRecord,
// DeleteRecord) hold an exclusive lock on Name.txt for their whole read-modify-write and work
// on the file as it is then, so any number of programs may change it at once; the lock is
// taken again when a deletion renamed a new Name.txt over the locked one meanwhile.

// Counts the 80-byte records of Name.txt: the length / 80, rounded half to even.
CountResult CountRecords(const std::string& dir, FileOps& ops = DefaultFileOps());

// The window's start-up: creates an absent Name.txt empty (never the target of a dangling
// link) and makes the new entry durable, then counts. In a folder others may write to, or beside
// an Eman.txt that RemoveLeftoverTemp could not keep aside, nothing is created: the database
// reads as empty.
CountResult PrepareDatabase(const std::string& dir, FileOps& ops = DefaultFileOps());

struct ReadResult {
    Status status;
    NameRecord record;  // blank when the read failed
    std::string bytes;  // the record's bytes as stored; empty beyond the end of the file
};

// Reads record n (1-based). Beyond the end of the file it is a blank record (empty texts, all
// numbers 0); a partial last record gives the bytes that are there and blanks for the rest.
ReadResult ReadRecord(const std::string& dir, std::int16_t n, FileOps& ops = DefaultFileOps());

// Like ReadRecord, but a number beyond the record count is refused:
// 「N 番目のデータはありません（全 M 件）。」
ReadResult ReadStoredRecord(const std::string& dir, std::int16_t n,
                            FileOps& ops = DefaultFileOps());

// Where a read of Name.txt ended: what ReadAppendedRecords checks the file against later.
struct RecordFileEnd {
    std::int64_t length = 0;  // the file's length
    std::string lastRecord;   // the last record's bytes as stored; empty for an empty file
};

struct AllRecordsResult {
    Status status;
    std::vector<NameRecord> records;  // every record, a partial last one completed with blanks
    RecordFileEnd end;
};

using RecordDecoder = NameRecord (*)(std::string_view bytes);
using RecordDecoderInto = void (*)(std::string_view bytes, NameRecord& record);
using RecordEncoder = Expected<std::string> (*)(const NameRecord& record);

// Reads the whole database with one open and one read: the list window and the export (which
// decodes keeping every byte).
AllRecordsResult ReadAllRecords(const std::string& dir, FileOps& ops = DefaultFileOps(),
                                RecordDecoder decode = DecodeNameRecord);

// Reads the whole database in blocks of records and hands each record to visit in order, one at
// a time (the same object, reused), so that going through it holds neither the file nor the
// records: the listing and the export. A failure to open or measure visits nothing; a read that
// fails part way stops the visit there with the failure.
Status VisitAllRecords(const std::string& dir,
                       const std::function<void(std::int64_t number, const NameRecord&)>& visit,
                       FileOps& ops = DefaultFileOps(),
                       RecordDecoderInto decode = DecodeNameRecordInto);

struct AppendedRecordsResult {
    Status status;
    bool appended = false;            // the file only grew by whole records since the read
    std::vector<NameRecord> records;  // when appended: the records after the ones read
    RecordFileEnd end;                // when appended: where this read ended
};

// The records added since a read that ended at `since`, read alone: when Name.txt is now longer
// by whole records and still holds since.lastRecord just before them. Anything else (a deletion,
// a partial record, a shorter or replaced file) gives appended false: only a whole read then
// shows the file as it is.
AppendedRecordsResult ReadAppendedRecords(const std::string& dir, const RecordFileEnd& since,
                                          FileOps& ops = DefaultFileOps());

struct AddResult {
    Status status;
    std::int16_t number = 0;  // the new record's number
    std::int16_t count = 0;   // the record count after the add
};

// Appends the record at the real end of Name.txt, creating the file when it is absent. A
// partial last record is first completed to 80 bytes (spaces in its texts, 0 in its numbers).
// The record is encoded first: a character CP932 cannot represent refuses it. Refused when the
// database holds kMaxRecordCount records. The write is synced; on a failure the file gets back
// its old length.
AddResult AddRecord(const std::string& dir, const NameRecord& record,
                    FileOps& ops = DefaultFileOps());

// Appends all the records at once, all or nothing: under the writers' lock the file as it is
// now (a partial last record completed) and the new records are written to Eman.txt, which is
// synced and renamed over Name.txt as a deletion does. Refused when a record cannot be encoded
// or the total would pass kMaxRecordCount. number is the first new record's number.
AddResult AppendRecords(const std::string& dir, const std::vector<NameRecord>& records,
                        FileOps& ops = DefaultFileOps(), RecordEncoder encode = EncodeNameRecord);

struct DeleteResult {
    Status status;
    std::int16_t count = 0;  // the record count after the deletion, or now when refused
    bool changed = false;    // refused: record position is no longer the one seen
    std::string deleted;     // the deleted record's bytes as they were stored
};

// Deletes record position: the kept records are written to Eman.txt beside the file (beside a
// symbolic link's target), which is synced and then renamed over it. Name.txt is never deleted
// first, so on any failure it stays as it was and Eman.txt is removed. A position beyond the
// record count is refused; with seen (the record's bytes as ReadRecord gave them), so is a
// record that is no longer those bytes. A success with a message means the directory could not
// be synced after the rename: the deletion is done, the message is a warning.
DeleteResult DeleteRecord(const std::string& dir, std::int16_t position,
                          const std::optional<std::string>& seen = std::nullopt,
                          FileOps& ops = DefaultFileOps());

// Removes an Eman.txt left behind by an interrupted deletion or import; run at start-up, under
// the writers' lock so that another program's deletion in progress keeps its file. Without
// Name.txt the Eman.txt is never taken as the database: it is renamed aside
// (Eman-YYYYMMDD-HHMMSS.txt) and a warning says where. No file is no error; in a folder others
// may write to nothing is touched.
Status RemoveLeftoverTemp(const std::string& dir, FileOps& ops = DefaultFileOps());

}  // namespace kirobu

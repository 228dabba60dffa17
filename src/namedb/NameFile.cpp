#include "namedb/NameFile.h"

#include <algorithm>
#include <cerrno>

#include "namedb/DbMessage.h"
#include "platform/AppPath.h"

namespace kirobu {
namespace {

constexpr auto kRecordSize = static_cast<std::int64_t>(kNameRecordSize);

std::string NamePath(const std::string& dir) {
    return WithTrailingSlash(dir) + std::string(kNameFileName);
}
std::string TempPath(const std::string& dir) {
    return WithTrailingSlash(dir) + std::string(kTempFileName);
}

DbStatus Failure(std::string message) {
    return {false, std::move(message)};
}

std::int64_t RecordOffset(std::int16_t n) {
    return (n - 1) * kRecordSize;
}

// The length in records, rounded to the nearest integer with an exact half going to the even one.
std::int64_t RoundedRecordCount(std::int64_t length) {
    std::int64_t count = length / kRecordSize;
    const std::int64_t rest = length % kRecordSize;
    if (rest * 2 > kRecordSize || (rest * 2 == kRecordSize && count % 2 == 1)) ++count;
    return count;
}

// Writes all of data at offset, going on after short writes.
int WriteAll(FileOps& ops, int fd, std::string_view data, std::int64_t offset) {
    std::size_t written = 0;
    while (written < data.size()) {
        std::size_t done = 0;
        const int error = ops.Write(fd, data.data() + written, data.size() - written,
                                    offset + static_cast<std::int64_t>(written), done);
        if (error != 0) return error;
        if (done == 0) return ENOSPC;  // no progress and no error: the disk takes no more
        written += done;
    }
    return 0;
}

// Reads up to size bytes at offset from a file opened for this read alone; with mode, also
// gives the file's permission bits.
DbStatus ReadBytes(FileOps& ops, const std::string& path, std::int64_t offset, std::size_t size,
                   std::string& bytes, unsigned* mode = nullptr,
                   OpenMode openMode = OpenMode::ReadCreate) {
    int fd = -1;
    if (const int error = ops.Open(path, openMode, fd)) {
        return Failure(FileFailure("Name.txt を開けませんでした。", path, error));
    }
    if (mode != nullptr) {
        if (const int error = ops.Mode(fd, *mode)) {
            ops.Close(fd);
            return Failure(
                FileFailure("Name.txt のアクセス許可を調べられませんでした。", path, error));
        }
    }
    bytes.assign(size, '\0');
    std::size_t done = 0;
    const int error = ops.Read(fd, bytes.data(), size, offset, done);
    ops.Close(fd);  // only read: a failing close loses nothing
    if (error != 0) return Failure(FileFailure("Name.txt を読み込めませんでした。", path, error));
    bytes.resize(done);
    return {};
}

// Puts back what a failed record write may have changed: the bytes it replaced and the length.
std::string RollBack(FileOps& ops, int fd, std::string_view oldBytes, std::int64_t offset,
                     std::int64_t oldLength) {
    int error = WriteAll(ops, fd, oldBytes, offset);
    if (offset + kRecordSize > oldLength) {
        const int truncateError = ops.Truncate(fd, oldLength);
        if (error == 0) error = truncateError;
    }
    if (error != 0) {
        return "Name.txt を書き込み前の状態に戻せませんでした（理由: " + ReasonText(error) + "）。";
    }
    ops.Sync(fd);  // the file's content is already right; this only hurries it to the disk
    return "Name.txt は書き込み前の状態（" + std::to_string(oldLength) + " バイト）に戻しました。";
}

DbStatus WriteRecordBytes(FileOps& ops, const std::string& dir, std::int16_t n,
                          std::string_view bytes, std::string_view outcome) {
    const std::string path = NamePath(dir);
    const std::string failed = "\n" + std::string(outcome);
    int fd = -1;
    if (const int error = ops.Open(path, OpenMode::ReadWriteCreate, fd)) {
        return Failure(FileFailure("Name.txt を開けませんでした。", path, error) + failed);
    }
    std::int64_t oldLength = 0;
    if (const int error = ops.Length(fd, oldLength)) {
        ops.Close(fd);
        return Failure(FileFailure("Name.txt の大きさを調べられませんでした。", path, error) +
                       failed);
    }
    const std::int64_t offset = RecordOffset(n);
    std::string oldBytes;
    if (oldLength > offset) {
        oldBytes.resize(static_cast<std::size_t>(std::min(kRecordSize, oldLength - offset)));
        std::size_t done = 0;
        if (const int error = ops.Read(fd, oldBytes.data(), oldBytes.size(), offset, done)) {
            ops.Close(fd);
            return Failure(FileFailure("Name.txt を読み込めませんでした。", path, error) + failed);
        }
        oldBytes.resize(done);
    }
    const char* what = "Name.txt に書き込めませんでした。";
    int error = WriteAll(ops, fd, bytes, offset);
    if (error == 0) {
        what = "Name.txt をディスクに書き出せませんでした。";
        error = ops.Sync(fd);
    }
    if (error == 0) {
        ops.Close(fd);  // after a successful sync a failing close loses nothing
        return {};
    }
    std::string message = FileFailure(what, path, error) + failed;
    message += "\n" + RollBack(ops, fd, oldBytes, offset, oldLength);
    ops.Close(fd);
    return Failure(message);
}

// Removes the temporary file after a failed deletion; says so when that fails too.
std::string RemoveTemp(FileOps& ops, const std::string& tempPath) {
    const int error = ops.Unlink(tempPath);
    if (error == 0 || error == ENOENT) return {};
    // A read-only file system refuses the unlink even when there is nothing to remove.
    bool exists = true;
    if (ops.Exists(tempPath, exists) == 0 && !exists) return {};
    return "\n一時ファイル Eman.txt を削除できませんでした（次の起動時に削除します。理由: " +
           ReasonText(error) + "）。";
}

// The records that a deletion keeps, each completed to a whole record, in their old order.
std::string KeptRecords(std::string_view records, std::int16_t position, std::int16_t count) {
    std::string kept;
    kept.reserve(static_cast<std::size_t>(count - 1) * kNameRecordSize);
    for (std::int16_t i = 1; i <= count; ++i) {
        if (i == position) continue;
        const auto offset = std::min(static_cast<std::size_t>(RecordOffset(i)), records.size());
        kept += CompleteRecordBytes(records.substr(offset, kNameRecordSize));
    }
    return kept;
}

}  // namespace

CountResult CountRecords(const std::string& dir) {
    return CountRecords(dir, DefaultFileOps());
}

CountResult CountRecords(const std::string& dir, FileOps& ops) {
    const std::string path = NamePath(dir);
    int fd = -1;
    if (const int error = ops.Open(path, OpenMode::ReadCreate, fd)) {
        return {Failure(FileFailure("Name.txt を開けませんでした。", path, error))};
    }
    std::int64_t length = 0;
    const int error = ops.Length(fd, length);
    ops.Close(fd);  // only read: a failing close loses nothing
    if (error != 0) {
        return {Failure(FileFailure("Name.txt の大きさを調べられませんでした。", path, error))};
    }
    const std::int64_t count = RoundedRecordCount(length);
    if (count > kMaxRecordCount) {
        return {Failure("Name.txt のデータが多すぎます（" + std::to_string(count) + " 件、最大 " +
                        std::to_string(kMaxRecordCount) + " 件）。\nファイル: " + path)};
    }
    return {{}, static_cast<std::int16_t>(count)};
}

ReadResult ReadRecord(const std::string& dir, std::int16_t n, FileOps& ops) {
    if (n < 1) return {Failure("データの番号 " + std::to_string(n) + " は範囲外です。"), {}};
    std::string bytes;
    DbStatus status = ReadBytes(ops, NamePath(dir), RecordOffset(n), kNameRecordSize, bytes);
    if (!status.ok || bytes.empty()) return {std::move(status), {}};
    return {{}, DecodeNameRecord(bytes)};
}

DbStatus WriteRecord(const std::string& dir, std::int16_t n, const NameRecord& record,
                     FileOps& ops) {
    constexpr std::string_view outcome = "データは保存されていません。";
    if (n < 1) {
        return Failure("データの番号 " + std::to_string(n) + " は範囲外です。\n" +
                       std::string(outcome));
    }
    const RecordEncoding encoding = EncodeNameRecord(record);
    if (!encoding.ok) return Failure(encoding.message + "\n" + std::string(outcome));
    return WriteRecordBytes(ops, dir, n, encoding.bytes, outcome);
}

DbStatus CheckAddLimit(std::int16_t count) {
    if (count >= kMaxRecordCount) return Failure("これ以上データを追加できません。");
    return {};
}

DbStatus AddRecord(const std::string& dir, std::int16_t count, const NameRecord& record,
                   FileOps& ops) {
    constexpr std::string_view outcome = "データは追加されていません。";
    if (DbStatus limit = CheckAddLimit(count); !limit.ok) return limit;
    const RecordEncoding encoding = EncodeNameRecord(record);
    if (!encoding.ok) return Failure(encoding.message + "\n" + std::string(outcome));
    const auto n = static_cast<std::int16_t>(std::max<int>(count, 0) + 1);
    return WriteRecordBytes(ops, dir, n, encoding.bytes, outcome);
}

DbStatus DeleteRecord(const std::string& dir, std::int16_t position, std::int16_t count,
                      FileOps& ops) {
    const std::string notDeleted = "\nデータは削除されていません。";
    if (count < 1 || position < 1 || position > count) {
        return Failure("削除するデータの番号 " + std::to_string(position) +
                       " は範囲外です（データは " + std::to_string(std::max<int>(count, 0)) +
                       " 件です）。" + notDeleted);
    }
    const std::string namePath = NamePath(dir);
    const std::string tempPath = TempPath(dir);
    std::string records;
    unsigned mode = 0;
    const auto size = static_cast<std::size_t>(count) * kNameRecordSize;
    if (DbStatus status =
            ReadBytes(ops, namePath, 0, size, records, &mode, OpenMode::ReadWriteCreate);
        !status.ok) {
        return Failure(status.message + notDeleted);
    }
    const std::string kept = KeptRecords(records, position, count);

    int fd = -1;
    if (const int error = ops.Open(tempPath, OpenMode::WriteTruncate, fd)) {
        return Failure(
            FileFailure("一時ファイル Eman.txt を作成できませんでした。", tempPath, error) +
            notDeleted + RemoveTemp(ops, tempPath));
    }
    // The new Name.txt keeps the old one's permissions; set before the sync makes them durable.
    const char* what = "一時ファイル Eman.txt のアクセス許可を設定できませんでした。";
    int error = ops.SetMode(fd, mode);
    if (error == 0) {
        what = "一時ファイル Eman.txt に書き込めませんでした。";
        error = WriteAll(ops, fd, kept, 0);
    }
    if (error == 0) {
        what = "一時ファイル Eman.txt をディスクに書き出せませんでした。";
        error = ops.Sync(fd);
    }
    ops.Close(fd);  // written and synced, or about to be removed: a failing close loses nothing
    if (error != 0) {
        return Failure(FileFailure(what, tempPath, error) + notDeleted + RemoveTemp(ops, tempPath));
    }
    // The commit: Name.txt is replaced in one step and is never missing.
    if (const int renameError = ops.Rename(tempPath, namePath)) {
        return Failure(FileFailure("Eman.txt を Name.txt に置き換えられませんでした。", namePath,
                                   renameError) +
                       notDeleted + RemoveTemp(ops, tempPath));
    }
    if (const int syncError = ops.SyncDirectory(WithTrailingSlash(dir))) {
        return {true, FileFailure("データは削除しましたが、Name.txt の置き換えをディスクに"
                                  "確定できませんでした。停電などがあると削除前のデータに"
                                  "戻るおそれがあります。",
                                  WithTrailingSlash(dir), syncError)};
    }
    return {};
}

DbStatus RemoveLeftoverTemp(const std::string& dir, FileOps& ops) {
    const std::string tempPath = TempPath(dir);
    const std::string namePath = NamePath(dir);
    bool tempExists = false;
    bool nameExists = false;
    int error = ops.Exists(tempPath, tempExists);
    if (error == 0 && tempExists) error = ops.Exists(namePath, nameExists);
    if (error == 0 && !tempExists) return {};
    if (error == 0 && !nameExists) {
        // Only a deletion that removed Name.txt before renaming leaves Eman.txt alone behind;
        // it then holds the whole database, so it takes the name instead of being removed.
        error = ops.Rename(tempPath, namePath);
        if (error == 0) return {};
        return Failure(
            FileFailure("一時ファイル Eman.txt を Name.txt に戻せませんでした。", tempPath, error));
    }
    if (error == 0) error = ops.Unlink(tempPath);
    if (error == 0 || error == ENOENT) return {};
    return Failure(FileFailure("前回の削除で残った一時ファイル Eman.txt を削除できませんでした。",
                               tempPath, error));
}

}  // namespace kirobu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "namedb/NameFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <functional>

#include "platform/AppPath.h"
#include "platform/ErrnoText.h"
#include "platform/ScopedFd.h"
#include "platform/WholeFile.h"

namespace kirobu {
namespace {

constexpr auto kRecordSize = static_cast<std::int64_t>(kNameRecordSize);
// A deletion by another program may replace Name.txt while a writer waits for its lock; the
// writer then locks the new file. Only a file replaced this often in a row stops it.
constexpr int kLockAttempts = 100;

std::string NamePath(const std::string& dir) {
    return WithTrailingSlash(dir) + std::string(kNameFileName);
}

std::string TempPath(const std::string& dir) {
    return WithTrailingSlash(dir) + std::string(kTempFileName);
}

Status Failure(std::string message) {
    return Status::Fail(std::move(message));
}

// A file operation that failed: the message, with the errno kept for the callers that tell a
// refusal from a failure.
Status FileOpFailure(std::string_view what, const std::string& path, int error) {
    return Status::Fail(FileFailure(what, path, error), error);
}

// Others could replace or plant files in a folder they may write to that is not the user's
// own (a sticky folder like /tmp too), so nothing is written there.
Status CheckFolderIsPrivate(FileOps& ops, const std::string& folder) {
    EntryInfo info;
    if (const int error = ops.Entry(WithTrailingSlash(folder), info)) {
        return FileOpFailure("Name.txt のフォルダーを調べられませんでした。", folder, error);
    }
    if (!info.exists || (info.mode & 022U) == 0 || info.owner == ::geteuid()) return Status::Ok();
    return Failure(
        "このフォルダーは他のユーザーも書き込めるため、データを保存しません。\nフォルダー: " +
        folder);
}

// Where a write goes: the folder of Name.txt, and when Name.txt is a symbolic link, the link
// (which must be the user's) and the folder of the file it leads to. A refused place fails with
// error 0, a place that could not be looked at with the errno.
Status CheckWritePlace(FileOps& ops, const std::string& dir) {
    if (Status folder = CheckFolderIsPrivate(ops, dir); !folder.ok()) return folder;
    const std::string path = NamePath(dir);
    EntryInfo link;
    if (const int error = ops.Entry(path, link)) {
        return FileOpFailure("Name.txt を調べられませんでした。", path, error);
    }
    if (!link.exists || link.type != FileType::SymbolicLink) return Status::Ok();
    if (link.owner != ::geteuid()) {
        return Failure(
            "Name.txt は他のユーザーのシンボリックリンクのため、データを保存しません。"
            "\nファイル: " +
            path);
    }
    std::string target;
    if (ops.LinkTarget(path, target) != 0) return Status::Ok();  // a dangling link: said later
    return CheckFolderIsPrivate(ops, DirectoryOf(target));
}

std::int64_t RecordOffset(std::int64_t n) {
    return (n - 1) * kRecordSize;
}

// The length in records, rounded to the nearest integer with an exact half going to the even one.
std::int64_t RoundedRecordCount(std::int64_t length) {
    std::int64_t count = length / kRecordSize;
    const std::int64_t rest = length % kRecordSize;
    if (rest * 2 > kRecordSize || (rest * 2 == kRecordSize && count % 2 == 1)) ++count;
    return count;
}

std::string TooManyRecords(std::int64_t count, const std::string& path) {
    return "Name.txt のデータが多すぎます（" + std::to_string(count) + " 件、最大 " +
           std::to_string(kMaxRecordCount) + " 件）。\nファイル: " + path;
}

// Refuses anything but a regular file, so that a FIFO or a device never blocks a read.
Status CheckRegular(FileOps& ops, int fd, const std::string& path) {
    FileType type = FileType::Other;
    if (const int error = ops.Type(fd, type)) {
        return Failure(FileFailure("Name.txt の種類を調べられませんでした。", path, error));
    }
    if (type == FileType::Regular) return Status::Ok();
    return Failure("Name.txt は通常のファイルではないため使えません（" +
                   std::string(FileTypeName(type)) + "です）。\nファイル: " + path);
}

// The end of every open of Name.txt: the error, or the file if it is a regular one. fd stays
// open only then.
Status Opened(FileOps& ops, const std::string& path, int error, ScopedFd& fd) {
    if (error != 0) {
        fd.Close();
        return Failure(FileFailure("Name.txt を開けませんでした。", path, error));
    }
    Status regular = CheckRegular(ops, fd.get(), path);
    if (!regular.ok()) fd.Close();
    return regular;
}

// Opens Name.txt for reading. An absent file (a dangling link too) leaves fd closed: an empty
// database. A directory that is not there is an error.
Status OpenForReading(FileOps& ops, const std::string& path, ScopedFd& fd) {
    int error = fd.Open(path, OpenMode::Read);
    if (error == ENOENT) {
        bool dirExists = false;
        error = ops.Exists(DirectoryOf(path), dirExists);
        if (error == 0 && dirExists) return Status::Ok();
        if (error == 0) error = ENOENT;
    }
    return Opened(ops, path, error, fd);
}

// Names tried for a kept Eman.txt within one second before giving up.
constexpr int kAsideNames = 1000;

// Renames the temporary to "Eman-20261220-130501.txt" beside it, or to "-2", "-3" ... after the
// time when that name is taken: an earlier kept file is never replaced. aside is the name it
// got; the result is the errno of the failure.
int RenameAside(FileOps& ops, const std::string& tempPath, std::string& aside) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = DirectoryOf(tempPath) + "Eman-" + stamp;
    for (int n = 1;; ++n) {
        aside = n == 1 ? base + ".txt" : base + "-" + std::to_string(n) + ".txt";
        const int error = ops.RenameNoReplace(tempPath, aside);
        if (error != EEXIST || n == kAsideNames) return error;
    }
}

// An Eman.txt without Name.txt: an older program's deletion that removed Name.txt first may
// have left the whole database there, or a killed import half a file. Which one cannot be told,
// so it is never taken as the database: it is renamed aside and the user told where.
Status KeepAside(FileOps& ops, const std::string& tempPath) {
    std::string aside;
    if (const int error = RenameAside(ops, tempPath, aside)) {
        return Failure(
            FileFailure("前回の処理で残った一時ファイル Eman.txt を別の名前にできません"
                        "でした。",
                        tempPath, error));
    }
    return Status::Warn(
        "Name.txt がなく、前回の処理で残った一時ファイル Eman.txt がありました。"
        "空のデータベースで始めます。\nEman.txt は次の名前で残しました。中身が"
        "正しければ、名前を Name.txt に変えて元に戻せます。\nファイル: " +
        aside);
}

// Whether an Eman.txt lies beside an absent Name.txt (a dangling link is no absent Name.txt).
Status LookForOrphanTemp(FileOps& ops, const std::string& dir, bool& orphan) {
    bool nameExists = true;
    bool tempExists = false;
    int error = ops.Exists(NamePath(dir), nameExists);
    if (error == 0 && !nameExists) error = ops.Exists(TempPath(dir), tempExists);
    if (error != 0) {
        return Failure(FileFailure("Name.txt のフォルダーを調べられませんでした。", dir, error));
    }
    orphan = !nameExists && tempExists;
    return Status::Ok();
}

// Before a writer creates Name.txt, found absent by its open: an Eman.txt without Name.txt may
// be an older program's whole database, so it is kept aside, never removed; kept gets the
// warning saying where. Once Name.txt exists, a writer under the lock takes any Eman.txt for an
// unfinished write of its own.
Status KeepOrphanTemp(FileOps& ops, const std::string& dir, Status& kept) {
    bool orphan = false;
    if (Status looked = LookForOrphanTemp(ops, dir, orphan); !looked.ok() || !orphan) {
        return looked;
    }
    Status aside = KeepAside(ops, TempPath(dir));
    if (!aside.ok()) return aside;
    kept = kept.message().empty() ? std::move(aside)
                                  : Status::Warn(kept.message() + "\n" + aside.message());
    return Status::Ok();
}

// Opens Name.txt for reading and writing; with create, an absent one is created empty and the
// directory synced. fd stays closed when the file is absent and not created. With kept, an
// orphaned Eman.txt is kept aside before the create (see KeepOrphanTemp).
Status OpenForWriting(FileOps& ops, const std::string& dir, bool create, ScopedFd& fd,
                      Status* kept = nullptr) {
    const std::string path = NamePath(dir);
    int error = fd.Open(path, OpenMode::ReadWrite);
    if (error == ENOENT && !create) {
        // No Name.txt is an empty database; no directory is an error.
        bool dirExists = false;
        error = ops.Exists(WithTrailingSlash(dir), dirExists);
        if (error == 0 && dirExists) return Status::Ok();
        if (error == 0) error = ENOENT;
    }
    if (error == ENOENT && kept != nullptr) {
        if (Status orphan = KeepOrphanTemp(ops, dir, *kept); !orphan.ok()) return orphan;
    }
    if (error == ENOENT) {
        error = fd.Open(path, OpenMode::CreateExclusive);
        if (error == EEXIST) {
            // Created by another program meanwhile, or a symbolic link that leads nowhere.
            error = fd.Open(path, OpenMode::ReadWrite);
            if (error == ENOENT) {
                return Failure(
                    "Name.txt はリンク先のないシンボリックリンクです（リンク先は作成しません）。"
                    "\nファイル: " +
                    path);
            }
        } else if (error == 0) {
            if (const int syncError = ops.SyncDirectory(WithTrailingSlash(dir))) {
                fd.Close();
                return Failure(FileFailure("作成した Name.txt をディスクに確定できませんでした。",
                                           WithTrailingSlash(dir), syncError));
            }
        }
    }
    return Opened(ops, path, error, fd);
}

// Opens Name.txt as OpenForWriting does and takes the writers' lock, in a place CheckWritePlace
// has let through; when another program's deletion has replaced the file meanwhile, the new file
// is locked instead.
Status LockInCheckedPlace(FileOps& ops, const std::string& dir, bool create, ScopedFd& fd,
                          Status* kept) {
    const std::string path = NamePath(dir);
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        if (Status opened = OpenForWriting(ops, dir, create, fd, kept);
            !opened.ok() || !fd.IsOpen()) {
            return opened;
        }
        const char* what = "Name.txt をロックできませんでした。";
        int error = ops.Lock(fd.get());
        if (error == EWOULDBLOCK) {
            return Failure(
                "他のプログラムが Name.txt を使用中です。しばらくしてからもう一度お試し"
                "ください。\nファイル: " +
                path);
        }
        FileId locked;
        FileId named;
        if (error == 0) {
            what = "Name.txt を調べられませんでした。";
            error = ops.IdOf(fd.get(), locked);
        }
        if (error == 0) error = ops.IdOfPath(path, named);
        if (error == 0 && locked == named) return Status::Ok();
        fd.Close();
        // Another file under the name, or none (ENOENT): the locked one was replaced; try again.
        if (error != 0 && error != ENOENT) return Failure(FileFailure(what, path, error));
    }
    return Failure(
        "Name.txt が他のプログラムによって置き換え続けられているため、確保できませんでした。"
        "\nファイル: " +
        path);
}

// LockInCheckedPlace after the check of the place.
Status OpenLocked(FileOps& ops, const std::string& dir, bool create, ScopedFd& fd,
                  Status* kept = nullptr) {
    if (Status place = CheckWritePlace(ops, dir); !place.ok()) return place;
    return LockInCheckedPlace(ops, dir, create, fd, kept);
}

int ReadAt(FileOps& ops, int fd, std::int64_t offset, std::size_t size, std::string& bytes) {
    bytes.resize(size);  // a reused buffer of the same size is read over, not filled first
    std::size_t done = 0;
    const int error = ops.Read(fd, bytes.data(), size, offset, done);
    bytes.resize(error == 0 ? done : 0);
    return error;
}

struct Measured {
    std::int64_t length = 0;
    std::int64_t count = 0;
};

// The length of the open Name.txt (none when fd is closed) and its record count; more than
// kMaxRecordCount is refused.
Expected<Measured> Measure(FileOps& ops, int fd, const std::string& path) {
    Measured m;
    if (fd < 0) return m;
    if (const int error = ops.Length(fd, m.length)) {
        return Failure(FileFailure("Name.txt の大きさを調べられませんでした。", path, error));
    }
    m.count = RoundedRecordCount(m.length);
    if (m.count > kMaxRecordCount) return Failure(TooManyRecords(m.count, path));
    return m;
}

// Puts back the length a failed add had extended.
std::string RollBack(FileOps& ops, int fd, std::int64_t oldLength) {
    if (const int error = ops.Truncate(fd, oldLength)) {
        return "Name.txt を書き込み前の状態に戻せませんでした（理由: " + ReasonText(error) + "）。";
    }
    ops.Sync(fd);  // the file's content is already right; this only hurries it to the disk
    return "Name.txt は書き込み前の状態（" + std::to_string(oldLength) + " バイト）に戻しました。";
}

// The records that a deletion keeps, in their old order, each a whole record: only the last one
// can be partial, and it is completed.
std::string KeptRecords(std::string_view records, std::int64_t position, std::int64_t count) {
    const auto cut = static_cast<std::size_t>(RecordOffset(position));
    std::string kept;
    kept.reserve(static_cast<std::size_t>(count - 1) * kNameRecordSize);
    kept.append(records.substr(0, cut));
    kept.append(records.substr(std::min(cut + kNameRecordSize, records.size())));
    if (const std::size_t partial = kept.size() % kNameRecordSize; partial > 0) {
        kept += CompleteRecordBytes(std::string_view(kept).substr(kept.size() - partial))
                    .substr(partial);
    }
    return kept;
}

std::string_view RecordAt(std::string_view records, std::int64_t n) {
    const auto offset = std::min(static_cast<std::size_t>(RecordOffset(n)), records.size());
    return records.substr(offset, kNameRecordSize);
}

// Writes the new records to Eman.txt beside target (an Eman.txt already there is removed
// first, never written through) and renames it over target. notDone ends every failure; done
// names what a success did, for the warning when the rename cannot be made durable.
Status ReplaceFile(FileOps& ops, const std::string& target, std::string_view kept, unsigned mode,
                   const std::string& notDone, std::string_view done = "削除しました") {
    const ReplaceOptions options{mode, DirectoryOf(target) + std::string(kTempFileName)};
    const Status replaced = ReplaceWholeFile(target, kept, kNameFileName, options, ops);
    if (!replaced.ok()) return Failure(replaced.message() + notDone);
    if (!replaced.message().empty()) {
        return Status::Warn(
            FileFailure("データは" + std::string(done) +
                            "が、Name.txt の置き換えをディスクに確定できませんでした。"
                            "停電などがあると前のデータに戻るおそれがあります。",
                        DirectoryOf(target), replaced.error()));
    }
    return Status::Ok();
}

std::string NoSuchRecord(std::int64_t n, std::int64_t count) {
    return std::to_string(n) + " 番目のデータはありません（全 " + std::to_string(count) + " 件）。";
}

// A writer's first step under the lock: an Eman.txt beside Name.txt is an unfinished write of
// ours (a killed deletion or import), never data, so it goes.
Status RemoveStaleTemp(FileOps& ops, const std::string& target) {
    const std::string tempPath = DirectoryOf(target) + std::string(kTempFileName);
    const int error = ops.Unlink(tempPath);
    if (error == 0 || error == ENOENT) return Status::Ok();
    return Failure(FileFailure("前回の処理で残った一時ファイル Eman.txt を削除できませんでした。",
                               tempPath, error));
}

// A failure after an orphaned Eman.txt was renamed aside still says where it went: the warning
// is the only place that names the file.
Status FailedKeeping(std::string message, const Status& kept) {
    if (!kept.message().empty()) message += "\n" + kept.message();
    return Failure(std::move(message));
}

}  // namespace

CountResult CountRecords(const std::string& dir, FileOps& ops) {
    const std::string path = NamePath(dir);
    ScopedFd fd(ops);
    if (Status opened = OpenForReading(ops, path, fd); !opened.ok()) return {std::move(opened)};
    const Expected<Measured> m = Measure(ops, fd.get(), path);
    if (!m.ok()) return {m.status()};
    return {Status::Ok(), static_cast<std::int16_t>(m->count)};
}

CountResult PrepareDatabase(const std::string& dir, FileOps& ops) {
    const std::string path = NamePath(dir);
    ScopedFd fd(ops);
    if (Status opened = OpenForReading(ops, path, fd); !opened.ok()) return {std::move(opened)};
    if (!fd.IsOpen()) {
        // Nothing is created where others may write: the database reads as empty. A place that
        // could not be looked at is a failure like any other of the file.
        if (Status place = CheckWritePlace(ops, dir); !place.ok()) {
            if (place.error() != 0) return {std::move(place)};
            return {Status::Ok(), 0};
        }
        // Nor beside an Eman.txt the clean-up could not keep aside: a new Name.txt would make a
        // possible whole database a leftover for the next write to remove. The first write keeps
        // it aside, or refuses.
        bool orphan = false;
        if (Status looked = LookForOrphanTemp(ops, dir, orphan); !looked.ok() || orphan) {
            return {std::move(looked), 0};
        }
        if (Status created = OpenForWriting(ops, dir, true, fd); !created.ok()) {
            return {std::move(created)};
        }
    }
    const Expected<Measured> m = Measure(ops, fd.get(), path);
    if (!m.ok()) return {m.status()};
    return {Status::Ok(), static_cast<std::int16_t>(m->count)};
}

ReadResult ReadRecord(const std::string& dir, std::int16_t n, FileOps& ops) {
    if (n < 1) return {Failure("データの番号 " + std::to_string(n) + " は範囲外です。"), {}, {}};
    const std::string path = NamePath(dir);
    ScopedFd fd(ops);
    if (Status opened = OpenForReading(ops, path, fd); !opened.ok() || !fd.IsOpen()) {
        return {std::move(opened), {}, {}};
    }
    std::string bytes;
    const int error = ReadAt(ops, fd.get(), RecordOffset(n), kNameRecordSize, bytes);
    if (error != 0) {
        return {Failure(FileFailure("Name.txt を読み込めませんでした。", path, error)), {}, {}};
    }
    if (bytes.empty()) return {Status::Ok(), {}, {}};
    NameRecord record = DecodeNameRecord(bytes);
    return {Status::Ok(), std::move(record), std::move(bytes)};
}

ReadResult ReadStoredRecord(const std::string& dir, std::int16_t n, FileOps& ops) {
    const CountResult counted = CountRecords(dir, ops);
    if (!counted.status.ok()) return {counted.status, {}, {}};
    if (n < 1 || n > counted.count) {
        return {Failure(NoSuchRecord(n, counted.count)), {}, {}};
    }
    return ReadRecord(dir, n, ops);
}

AddResult AddRecord(const std::string& dir, const NameRecord& record, FileOps& ops) {
    const std::string notAdded = "\nデータは追加されていません。";
    const Expected<std::string> encoding = EncodeNameRecord(record);
    if (!encoding.ok()) return {Failure(encoding.message() + notAdded)};
    const std::string path = NamePath(dir);
    Status kept = Status::Ok();
    ScopedFd fd(ops);
    if (Status opened = OpenLocked(ops, dir, true, fd, &kept); !opened.ok()) {
        return {FailedKeeping(opened.message() + notAdded, kept)};
    }
    if (Status removed = RemoveStaleTemp(ops, path); !removed.ok()) {
        return {FailedKeeping(removed.message() + notAdded, kept)};
    }
    const Expected<Measured> m = Measure(ops, fd.get(), path);
    if (!m.ok()) {
        return {FailedKeeping(m.message() + notAdded, kept)};
    }
    // Records 1..whole, the last one perhaps partial, are there before the new one.
    const std::int64_t whole = (m->length + kRecordSize - 1) / kRecordSize;
    if (whole >= kMaxRecordCount) {
        return {FailedKeeping("これ以上データを追加できません。" + notAdded, kept)};
    }
    std::string bytes;
    const auto partial = static_cast<std::size_t>(m->length % kRecordSize);
    if (partial > 0) {
        std::string partialBytes;
        if (const int error = ReadAt(ops, fd.get(), m->length - static_cast<std::int64_t>(partial),
                                     partial, partialBytes)) {
            return {FailedKeeping(
                FileFailure("Name.txt を読み込めませんでした。", path, error) + notAdded, kept)};
        }
        bytes = CompleteRecordBytes(partialBytes).substr(partialBytes.size());
    }
    bytes += *encoding;

    const char* what = "Name.txt に書き込めませんでした。";
    int error = WriteAll(ops, fd.get(), bytes, m->length);
    if (error == 0) {
        what = "Name.txt をディスクに書き出せませんでした。";
        error = ops.Sync(fd.get());
    }
    if (error != 0) {
        std::string message = FileFailure(what, path, error) + notAdded;
        message += "\n" + RollBack(ops, fd.get(), m->length);
        return {FailedKeeping(std::move(message), kept)};
    }
    const auto number = static_cast<std::int16_t>(whole + 1);
    return {kept, number, number};
}

DeleteResult DeleteRecord(const std::string& dir, std::int16_t position,
                          const std::optional<std::string>& seen, FileOps& ops) {
    const std::string notDeleted = "\nデータは削除されていません。";
    const std::string namePath = NamePath(dir);
    DeleteResult result{Status::Ok(), 0, false, {}};
    ScopedFd fd(ops);
    // Everything after the open runs under the lock, which the close of fd releases.
    auto refuse = [&](std::string message, bool changed = false) {
        result.status = Failure(message + notDeleted);
        result.changed = changed;
        return result;
    };
    if (Status opened = OpenLocked(ops, dir, false, fd); !opened.ok()) {
        return refuse(opened.message());
    }
    const Expected<Measured> m = Measure(ops, fd.get(), namePath);
    if (!m.ok()) return refuse(m.message());
    result.count = static_cast<std::int16_t>(m->count);
    if (position < 1 || position > m->count) {
        if (seen)
            return refuse("表示されているデータは、他のプログラムによって削除されています。", true);
        return refuse(NoSuchRecord(position, m->count));
    }
    unsigned mode = 0;
    if (const int error = ops.Mode(fd.get(), mode)) {
        return refuse(
            FileFailure("Name.txt のアクセス許可を調べられませんでした。", namePath, error));
    }
    // A partial last record that the count rounds away is kept too, completed: nothing but the
    // deleted record leaves the file.
    const std::int64_t whole = (m->length + kRecordSize - 1) / kRecordSize;
    std::string records;
    if (const int error = ReadAt(ops, fd.get(), 0, static_cast<std::size_t>(m->length), records)) {
        return refuse(FileFailure("Name.txt を読み込めませんでした。", namePath, error));
    }
    if (seen && RecordAt(records, position) != *seen) {
        return refuse("表示されているデータは、他のプログラムによって変更されています。", true);
    }
    std::string target;
    if (const int error = ops.LinkTarget(namePath, target)) {
        return refuse(FileFailure("Name.txt のリンク先を調べられませんでした。", namePath, error));
    }
    result.status =
        ReplaceFile(ops, target, KeptRecords(records, position, whole), mode, notDeleted);
    if (!result.status.ok()) return result;
    result.count = static_cast<std::int16_t>(whole - 1);
    result.deleted = std::string(RecordAt(records, position));
    return result;
}

Status RemoveLeftoverTemp(const std::string& dir, FileOps& ops) {
    const std::string tempPath = TempPath(dir);
    bool tempExists = false;
    if (const int error = ops.Exists(tempPath, tempExists); error != 0 || !tempExists) {
        return Status::Ok();  // nothing to clean up, or nothing that could be looked at
    }
    // In a folder others may write to, an Eman.txt may be anyone's: it is left alone.
    if (!CheckWritePlace(ops, dir).ok()) return Status::Ok();
    ScopedFd fd(ops);
    if (Status locked = LockInCheckedPlace(ops, dir, false, fd, nullptr); !locked.ok()) {
        return locked;
    }
    if (!fd.IsOpen()) return KeepAside(ops, tempPath);
    const int error = ops.Unlink(tempPath);
    if (error == 0 || error == ENOENT) return Status::Ok();
    return Failure(FileFailure("前回の処理で残った一時ファイル Eman.txt を削除できませんでした。",
                               tempPath, error));
}

namespace {

struct WholeDatabase {
    Status status = Status::Ok();
    std::string bytes;  // the records, the last one perhaps cut short
    std::int64_t count = 0;
    std::int64_t length = 0;
};

// Name.txt opened for reading and measured; fd stays closed for an absent file (an empty
// database).
struct OpenDatabase {
    Status status = Status::Ok();
    ScopedFd fd;
    Measured measured;
};

OpenDatabase OpenAndMeasure(const std::string& path, FileOps& ops) {
    OpenDatabase open{Status::Ok(), ScopedFd(ops), {}};
    if (Status opened = OpenForReading(ops, path, open.fd); !opened.ok() || !open.fd.IsOpen()) {
        open.status = std::move(opened);
        return open;
    }
    Expected<Measured> measured = Measure(ops, open.fd.get(), path);
    if (!measured.ok()) {
        open.status = std::move(measured).status();
        return open;
    }
    open.measured = *measured;
    return open;
}

Status ReadFailure(const std::string& path, int error) {
    return Failure(FileFailure("Name.txt を読み込めませんでした。", path, error));
}

// The whole of Name.txt with one open and one read; an absent file is an empty database.
WholeDatabase ReadWholeDatabase(const std::string& dir, FileOps& ops) {
    const std::string path = NamePath(dir);
    OpenDatabase open = OpenAndMeasure(path, ops);
    WholeDatabase whole;
    if (!open.status.ok() || !open.fd.IsOpen()) {
        whole.status = std::move(open.status);
        return whole;
    }
    const Measured& m = open.measured;
    if (const int error =
            ReadAt(ops, open.fd.get(), 0, static_cast<std::size_t>(m.count) * kNameRecordSize,
                   whole.bytes)) {
        whole.status = ReadFailure(path, error);
        return whole;
    }
    whole.count = m.count;
    whole.length = m.length;
    return whole;
}

}  // namespace

AllRecordsResult ReadAllRecords(const std::string& dir, FileOps& ops, RecordDecoder decode) {
    WholeDatabase whole = ReadWholeDatabase(dir, ops);
    if (!whole.status.ok()) return {std::move(whole.status), {}, {}};
    AllRecordsResult result{Status::Ok(), {}, {}};
    result.records.reserve(static_cast<std::size_t>(whole.count));
    for (std::int64_t n = 1; n <= whole.count; ++n) {
        result.records.push_back(decode(RecordAt(whole.bytes, n)));
    }
    result.end = {whole.length, whole.count > 0 ? std::string(RecordAt(whole.bytes, whole.count))
                                                : std::string()};
    return result;
}

Status VisitAllRecords(const std::string& dir,
                       const std::function<void(std::int64_t, const NameRecord&)>& visit,
                       FileOps& ops, RecordDecoderInto decode) {
    const std::string path = NamePath(dir);
    OpenDatabase open = OpenAndMeasure(path, ops);
    if (!open.status.ok() || !open.fd.IsOpen()) return std::move(open.status);
    // Blocks of whole records into one buffer: a fresh buffer the size of the file would cost
    // more in page faults than the decoding itself.
    constexpr std::int64_t kBlockRecords = 800;
    const std::int64_t count = open.measured.count;
    std::string block;
    NameRecord record;
    for (std::int64_t first = 1; first <= count; first += kBlockRecords) {
        const std::int64_t records = std::min(kBlockRecords, count - first + 1);
        if (const int error = ReadAt(ops, open.fd.get(), RecordOffset(first),
                                     static_cast<std::size_t>(records) * kNameRecordSize, block)) {
            return ReadFailure(path, error);
        }
        for (std::int64_t i = 0; i < records; ++i) {
            decode(RecordAt(block, i + 1), record);
            visit(first + i, record);
        }
    }
    return Status::Ok();
}

namespace {

AppendedRecordsResult NotAppended(Status status = Status::Ok()) {
    return {std::move(status), false, {}, {}};
}

}  // namespace

AppendedRecordsResult ReadAppendedRecords(const std::string& dir, const RecordFileEnd& since,
                                          FileOps& ops) {
    const auto kept = static_cast<std::int64_t>(since.lastRecord.size());
    if (since.length % kRecordSize != 0 || kept != (since.length > 0 ? kRecordSize : 0))
        return NotAppended();
    const std::string path = NamePath(dir);
    ScopedFd fd(ops);
    if (Status opened = OpenForReading(ops, path, fd); !opened.ok() || !fd.IsOpen()) {
        return NotAppended(std::move(opened));
    }
    const Expected<Measured> measured = Measure(ops, fd.get(), path);
    if (!measured.ok()) return NotAppended(measured.status());
    const Measured& m = *measured;
    if (m.length <= since.length || (m.length - since.length) % kRecordSize != 0)
        return NotAppended();
    // One read from the last record already shown to the end: the check and the new records.
    std::string bytes;
    const std::int64_t from = since.length - kept;
    if (const int error =
            ReadAt(ops, fd.get(), from, static_cast<std::size_t>(m.length - from), bytes)) {
        return NotAppended(Failure(FileFailure("Name.txt を読み込めませんでした。", path, error)));
    }
    const std::string_view read = bytes;
    if (static_cast<std::int64_t>(read.size()) != m.length - from ||
        read.substr(0, since.lastRecord.size()) != since.lastRecord) {
        return NotAppended();
    }
    AppendedRecordsResult result{Status::Ok(), true, {}, {}};
    for (std::size_t offset = since.lastRecord.size(); offset < read.size();
         offset += kNameRecordSize) {
        result.records.push_back(DecodeNameRecord(read.substr(offset, kNameRecordSize)));
    }
    result.end = {m.length, std::string(read.substr(read.size() - kNameRecordSize))};
    return result;
}

AddResult AppendRecords(const std::string& dir, const std::vector<NameRecord>& records,
                        FileOps& ops, RecordEncoder encode) {
    const std::string notAdded = "\nデータは追加されていません。";
    // Refused before Name.txt is touched, so a refused import leaves no new file behind.
    if (records.size() > static_cast<std::size_t>(kMaxRecordCount)) {
        return {Failure("データが多すぎるため追加できません（追加 " +
                        std::to_string(records.size()) + " 件、最大 " +
                        std::to_string(kMaxRecordCount) + " 件）。" + notAdded)};
    }
    std::string added;
    for (const NameRecord& record : records) {
        const Expected<std::string> encoding = encode(record);
        if (!encoding.ok()) return {Failure(encoding.message() + notAdded)};
        added += *encoding;
    }
    const std::string path = NamePath(dir);
    Status kept = Status::Ok();
    ScopedFd fd(ops);
    if (Status opened = OpenLocked(ops, dir, true, fd, &kept); !opened.ok()) {
        return {FailedKeeping(opened.message() + notAdded, kept)};
    }
    const Expected<Measured> m = Measure(ops, fd.get(), path);
    if (!m.ok()) return {FailedKeeping(m.message() + notAdded, kept)};
    const std::int64_t whole = (m->length + kRecordSize - 1) / kRecordSize;
    const auto total = whole + static_cast<std::int64_t>(records.size());
    if (total > kMaxRecordCount) {
        return {FailedKeeping("データが多すぎるため追加できません（今 " + std::to_string(whole) +
                                  " 件、追加 " + std::to_string(records.size()) + " 件、最大 " +
                                  std::to_string(kMaxRecordCount) + " 件）。" + notAdded,
                              kept),
                0, static_cast<std::int16_t>(whole)};
    }
    unsigned mode = 0;
    std::string bytes;
    const char* what = "Name.txt のアクセス許可を調べられませんでした。";
    int error = ops.Mode(fd.get(), mode);
    if (error == 0) {
        what = "Name.txt を読み込めませんでした。";
        error = ReadAt(ops, fd.get(), 0, static_cast<std::size_t>(m->length), bytes);
    }
    std::string target;
    if (error == 0) {
        what = "Name.txt のリンク先を調べられませんでした。";
        error = ops.LinkTarget(path, target);
    }
    if (error != 0) return {FailedKeeping(FileFailure(what, path, error) + notAdded, kept)};
    // A partial last record is completed first, as an add completes it.
    const std::size_t partial = bytes.size() % kNameRecordSize;
    if (partial > 0) {
        bytes += CompleteRecordBytes(std::string_view(bytes).substr(bytes.size() - partial))
                     .substr(partial);
    }
    Status replaced = ReplaceFile(ops, target, bytes + added, mode, notAdded, "追加しました");
    if (!replaced.ok()) {
        return {FailedKeeping(replaced.message(), kept), 0, static_cast<std::int16_t>(whole)};
    }
    if (!kept.message().empty()) {
        replaced = Status::Warn(kept.message() +
                                (replaced.message().empty() ? "" : "\n" + replaced.message()));
    }
    return {std::move(replaced), static_cast<std::int16_t>(whole + 1),
            static_cast<std::int16_t>(total)};
}

}  // namespace kirobu

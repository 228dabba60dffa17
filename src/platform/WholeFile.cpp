// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WholeFile.h"

#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <utility>

#include "platform/ErrnoText.h"
#include "platform/ScopedFd.h"

namespace kirobu {
namespace {

// The longest file name Linux file systems take.
constexpr std::size_t kNameMax = 255;
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kTempSuffix = ".tmp";
constexpr int kTempAttempts = 100;
constexpr std::size_t kReadChunk = 1 << 16;

// A Japanese phrase after a name: "Name.txt を…" but "CSV ファイルを…".
std::string Joined(std::string_view name, std::string_view phrase) {
    std::string text(name);
    const bool ascii = !name.empty() && static_cast<unsigned char>(name.back()) < 0x80;
    if (ascii && name.back() != ' ') text += ' ';
    text += phrase;
    return text;
}

// Cuts a file name to at most size bytes without splitting a UTF-8 character.
std::string_view Shortened(std::string_view name, std::size_t size) {
    if (name.size() <= size) return name;
    while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0U) == 0x80U) --size;
    return name.substr(0, size);
}

// "<name>.<6 random letters>.tmp" beside path, short enough to be a file name.
std::string UniqueTempPath(const std::string& path) {
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    const std::size_t room = kNameMax - 1 - kRandomLength - kTempSuffix.size();
    std::string temp = DirectoryOf(path) + std::string(Shortened(FileNameOf(path), room)) + ".";
    for (std::size_t i = 0; i < kRandomLength; ++i) temp += kLetters[pick(random)];
    temp += kTempSuffix;
    return temp;
}

struct Temp {
    std::string path;
    std::string label;  // how messages call it
};

// Creates the temporary exclusively: a unique name, or the fixed one after removing what is
// there. 0 or the errno of the failure; temp.path names the file tried last.
int CreateTemp(FileOps& ops, const std::string& target, const ReplaceOptions& options, Temp& temp,
               ScopedFd& fd) {
    if (!options.fixedTemp.empty()) {
        temp.path = options.fixedTemp;
        const int error = ops.Unlink(temp.path);
        if (error != 0 && error != ENOENT) return error;
        return fd.Open(temp.path, OpenMode::CreateExclusive);
    }
    int error = EEXIST;
    for (int attempt = 0; attempt < kTempAttempts && error == EEXIST; ++attempt) {
        temp.path = UniqueTempPath(target);
        error = fd.Open(temp.path, OpenMode::CreateExclusive);
    }
    return error;
}

// The mode the replacement gets: an existing regular file's own, else the caller's. 0 or the
// errno of the failed look.
int TargetMode(FileOps& ops, const std::string& path, unsigned newMode, unsigned& mode) {
    EntryInfo info;
    if (const int error = ops.Entry(path, info)) return error;
    mode = info.exists && info.type == FileType::Regular ? info.mode : newMode;
    return 0;
}

// Removes the temporary after a failure; a sentence for the message when that fails too.
std::string Discard(FileOps& ops, const Temp& temp) {
    const int error = ops.Unlink(temp.path);
    if (error == 0 || error == ENOENT) return {};
    // A read-only file system refuses the unlink even when there is nothing to remove.
    bool exists = true;
    if (ops.Exists(temp.path, exists) == 0 && !exists) return {};
    return "\n" + Joined(temp.label, "を削除できませんでした（理由: ") + ReasonText(error) +
           "）。\nファイル: " + temp.path;
}

// The failure of a file that is larger than the cap.
Status TooLarge(const std::string& path, std::string_view what, std::size_t maxBytes) {
    return Status::Fail(Joined(what, "が大きすぎるため読み込めません（最大 ") +
                            std::to_string(maxBytes) + " バイト）。\nファイル: " + path,
                        EFBIG);
}

Status ReadFailure(const std::string& path, std::string_view what, int error) {
    return Status::Fail(FileFailure(Joined(what, "を読み込めませんでした。"), path, error), error);
}

// Opens a whole file for reading: a regular file of at most maxBytes bytes, never waited on
// (a FIFO, device, socket or directory is refused at once). Its length goes to length.
Status OpenWholeFile(const std::string& path, std::string_view what, std::size_t maxBytes,
                     FileOps& ops, ScopedFd& fd, std::int64_t& length) {
    const auto notRegular = [&](FileType type) {
        return Status::Fail(Joined(what, "は通常のファイルではないため読み込めません（") +
                            FileTypeName(type) + "です）。\nファイル: " + path);
    };
    if (const int error = fd.Open(path, OpenMode::Read)) {
        // A socket cannot be opened at all (ENXIO): say what it is rather than why not.
        EntryInfo info;
        if (error == ENXIO && ops.Entry(path, info) == 0 && info.type == FileType::Socket) {
            return notRegular(info.type);
        }
        return Status::Fail(FileFailure(Joined(what, "を開けませんでした。"), path, error), error);
    }
    FileType type = FileType::Other;
    int error = ops.Type(fd.get(), type);
    if (error == 0 && type != FileType::Regular) return notRegular(type);
    if (error == 0) error = ops.Length(fd.get(), length);
    if (error != 0) return ReadFailure(path, what, error);
    if (static_cast<std::uint64_t>(length) > maxBytes) return TooLarge(path, what, maxBytes);
    return Status::Ok();
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string_view FileNameOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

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

const char* FileTypeName(FileType type) {
    switch (type) {
        case FileType::Directory:
            return "フォルダー";
        case FileType::Fifo:
            return "名前付きパイプ";
        case FileType::Socket:
            return "ソケット";
        case FileType::CharacterDevice:
        case FileType::BlockDevice:
            return "デバイス";
        case FileType::SymbolicLink:
            return "シンボリックリンク";
        case FileType::Regular:
        case FileType::Other:
            break;
    }
    return "特殊なファイル";
}

Expected<std::string> ReadWholeFile(const std::string& path, std::string_view what,
                                    std::size_t maxBytes, FileOps& ops) {
    ScopedFd fd(ops);  // only read: a failing close loses nothing
    std::int64_t length = 0;
    if (Status opened = OpenWholeFile(path, what, maxBytes, ops, fd, length); !opened.ok()) {
        return opened;
    }
    std::string bytes;
    std::size_t size = 0;
    int error = 0;
    // Read to the end as it is now; a file that grows past the cap meanwhile is refused too.
    while (error == 0) {
        if (size > maxBytes) return TooLarge(path, what, maxBytes);
        const std::size_t want =
            size == 0 ? static_cast<std::size_t>(length) + 1 : std::min(kReadChunk, maxBytes + 1);
        bytes.resize(size + want);
        std::size_t done = 0;
        error =
            ops.Read(fd.get(), bytes.data() + size, want, static_cast<std::int64_t>(size), done);
        size += done;
        if (error == 0 && done < want) break;
    }
    if (error != 0) return ReadFailure(path, what, error);
    if (size > maxBytes) return TooLarge(path, what, maxBytes);
    bytes.resize(size);
    return bytes;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : address_(std::exchange(other.address_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        Unmap();
        address_ = std::exchange(other.address_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

MappedFile::~MappedFile() {
    Unmap();
}

void MappedFile::Unmap() {
    if (address_ != nullptr) ::munmap(address_, size_);
    address_ = nullptr;
    size_ = 0;
}

Expected<MappedFile> MapWholeFile(const std::string& path, std::string_view what,
                                  std::size_t maxBytes, FileOps& ops) {
    ScopedFd fd(ops);  // the mapping outlives the descriptor
    std::int64_t length = 0;
    if (Status opened = OpenWholeFile(path, what, maxBytes, ops, fd, length); !opened.ok()) {
        return opened;
    }
    MappedFile file;
    if (length == 0) return file;  // nothing to map
    const auto size = static_cast<std::size_t>(length);
    // Populated at once: one call maps every page instead of a fault per page.
    void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd.get(), 0);
    if (address == MAP_FAILED) return ReadFailure(path, what, errno);
    file.address_ = address;
    file.size_ = size;
    return file;
}

Status ReplaceWholeFile(const std::string& path, std::string_view bytes, std::string_view what,
                        const ReplaceOptions& options, FileOps& ops) {
    Temp temp;
    temp.label = options.fixedTemp.empty()
                     ? std::string(what) + "の一時ファイル"
                     : "一時ファイル " + std::string(FileNameOf(options.fixedTemp));
    unsigned mode = options.newMode;
    if (const int error = TargetMode(ops, path, options.newMode, mode)) {
        return Status::Fail(
            FileFailure(Joined(what, "のアクセス許可を調べられませんでした。"), path, error),
            error);
    }
    ScopedFd fd(ops);
    if (const int error = CreateTemp(ops, path, options, temp, fd)) {
        // Nothing of ours is there to remove: an existing entry is someone else's.
        return Status::Fail(
            FileFailure(Joined(temp.label, "を作成できませんでした。"), temp.path, error), error);
    }
    const char* step = "のアクセス許可を設定できませんでした。";
    int error = ops.SetMode(fd.get(), mode);
    if (error == 0) {
        step = "に書き込めませんでした。";
        error = WriteAll(ops, fd.get(), bytes, 0);
    }
    if (error == 0) {
        step = "をディスクに書き出せませんでした。";
        error = ops.Sync(fd.get());
    }
    fd.Close();  // written and synced, or about to be removed: a failing close loses nothing
    if (error != 0) {
        return Status::Fail(
            FileFailure(Joined(temp.label, step), temp.path, error) + Discard(ops, temp), error);
    }
    // The commit: the file is replaced in one step and is never missing.
    if (const int renameError = ops.Rename(temp.path, path)) {
        return Status::Fail(
            FileFailure(Joined(what, "を保存できませんでした。"), path, renameError) +
                Discard(ops, temp),
            renameError);
    }
    if (const int syncError = ops.SyncDirectory(DirectoryOf(path))) {
        return Status::Warn(FileFailure(Joined(what,
                                               "は保存しましたが、その記録をディスクに確定できま"
                                               "せんでした。停電などがあると前の内容に戻るおそれ"
                                               "があります。"),
                                        DirectoryOf(path), syncError),
                            syncError);
    }
    return Status::Ok();
}

}  // namespace kirobu

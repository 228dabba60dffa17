/*
 * Reads a whole file into memory, and replaces one by way of a temporary file, with file access
 * going through the FileOps passed in. Both directions turn an errno into a DbStatus through
 * Failure. A save depends on its order: write, sync, rename, then sync of the directory.
 */
#include "namedb/WholeFile.h"

#include <cerrno>

#include "namedb/DbMessage.h"

namespace kirobu {
namespace {

// what and step are joined without a separator, so step begins with the particle that follows the
// noun.
DbStatus Failure(std::string_view what, std::string_view step, const std::string& path, int error) {
    return {false, FileFailure(std::string(what) + std::string(step), path, error)};
}

}  // namespace

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The slash is kept, so "/a/b.txt" gives "/a/" and "/b.txt" gives "/".
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

int WriteAll(FileOps& ops, int fd, std::string_view data, std::int64_t offset) {
    std::size_t written = 0;
    while (written < data.size()) {
        std::size_t done = 0;
        // After a short write both the data and the file position move on: with 4 of 10 bytes
        // taken, the next call writes 6 at offset + 4.
        const int error = ops.Write(fd, data.data() + written, data.size() - written,
                                    offset + static_cast<std::int64_t>(written), done);
        if (error != 0) return error;
        if (done == 0) return ENOSPC;  // no progress and no error: the disk takes no more
        written += done;
    }
    return 0;
}

WholeFile ReadWholeFile(const std::string& path, std::string_view what, FileOps& ops) {
    int fd = -1;
    if (const int error = ops.Open(path, OpenMode::Read, fd)) {
        return {Failure(what, "を開けませんでした。", path, error), {}};
    }
    FileType type = FileType::Other;
    std::int64_t length = 0;
    int error = ops.Type(fd, type);
    // type starts as Other, so without the error test a failed Type call could be reported as a
    // file that is not regular.
    if (error == 0 && type != FileType::Regular) {
        ops.Close(fd);
        return {{false, std::string(what) +
                            "は通常のファイルではないため読み込めません。\nファイル: " + path},
                {}};
    }
    if (error == 0) error = ops.Length(fd, length);
    std::string bytes;
    if (error == 0) {
        bytes.resize(static_cast<std::size_t>(length));
        std::size_t done = 0;
        error = ops.Read(fd, bytes.data(), bytes.size(), 0, done);
        // Cuts the buffer to what was read, as the file may have shrunk since its length was
        // taken.
        bytes.resize(done);
    }
    ops.Close(fd);  // only read: a failing close loses nothing
    if (error != 0) return {Failure(what, "を読み込めませんでした。", path, error), {}};
    return {{}, std::move(bytes)};
}

DbStatus SaveWholeFile(const std::string& path, std::string_view bytes, std::string_view what,
                       FileOps& ops) {
    const std::string tempPath = path + ".tmp";
    int fd = -1;
    if (const int error = ops.Open(tempPath, OpenMode::WriteTruncate, fd)) {
        return Failure(what, "の一時ファイルを作成できませんでした。", tempPath, error);
    }
    // step follows the work along, so the one failure exit below can name the step that failed.
    const char* step = "に書き込めませんでした。";
    int error = WriteAll(ops, fd, bytes, 0);
    if (error == 0) {
        step = "をディスクに書き出せませんでした。";
        error = ops.Sync(fd);
    }
    ops.Close(fd);  // written and synced, or about to be removed: a failing close loses nothing
    if (error == 0) {
        step = "を保存できませんでした。";
        error = ops.Rename(tempPath, path);
    }
    if (error != 0) {
        // Rename is the last step that can fail the save, so the file at path is still the old one
        // here.
        ops.Unlink(tempPath);
        return Failure(what, step, path, error);
    }
    ops.SyncDirectory(DirectoryOf(path));  // the file is complete either way; this only hurries it
    return {};
}

}  // namespace kirobu

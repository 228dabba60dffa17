// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FileOps.h"
#include "platform/Status.h"

namespace kirobu {

// The directory part of a file's path, ending in "/"; "./" for a bare file name.
std::string DirectoryOf(const std::string& path);

// The file name part of a path: what follows the last "/".
std::string_view FileNameOf(std::string_view path);

// Writes all of data at offset, going on after short writes; 0 or the errno of the failure.
int WriteAll(FileOps& ops, int fd, std::string_view data, std::int64_t offset);

// What a file type is called in messages: 「名前付きパイプ」, 「フォルダー」, ….
const char* FileTypeName(FileType type);

// Reads a whole regular file of at most maxBytes bytes. A FIFO, device, socket or directory is
// refused at once, never waited on; so is a larger file. what names the file in the messages,
// e.g. 「CSV ファイル」; the failure's error() is the errno value where there is one.
Expected<std::string> ReadWholeFile(const std::string& path, std::string_view what,
                                    std::size_t maxBytes, FileOps& ops = DefaultFileOps());

// A whole file mapped read-only, unmapped when it goes. Its bytes are the file's own pages: a
// file replaced by a rename keeps them, but one rewritten in place changes them under the reader
// (and a shortened one makes reading past its new end fatal), so this is for the program's own
// installed data, not for the user's files.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view bytes() const { return {static_cast<const char*>(address_), size_}; }

private:
    friend Expected<MappedFile> MapWholeFile(const std::string& path, std::string_view what,
                                             std::size_t maxBytes, FileOps& ops);
    void Unmap();

    void* address_ = nullptr;
    std::size_t size_ = 0;
};

// Maps a whole regular file of at most maxBytes bytes, refusing what ReadWholeFile refuses with
// its messages. Every page is mapped at once; an empty file maps to no bytes.
Expected<MappedFile> MapWholeFile(const std::string& path, std::string_view what,
                                  std::size_t maxBytes, FileOps& ops = DefaultFileOps());

struct ReplaceOptions {
    // The permissions of a new file; an existing regular file keeps its own.
    unsigned newMode = 0600;
    // The temporary's path when its name is fixed (the start-up clean-up knows it): an entry of
    // that name is removed first and never written through. Empty: a new unique name beside
    // the target.
    std::string fixedTemp;
};

// Replaces the file at path by bytes, atomically: a temporary beside it, created exclusively
// (never through a symbolic link), gets the mode, the bytes and an fsync, then is renamed over
// path (a symbolic link at path is replaced itself) and the directory is synced. On every
// failure the target is as it was and the temporary is gone. A directory sync that fails after
// the rename is a success with a warning. what names the target in messages.
Status ReplaceWholeFile(const std::string& path, std::string_view bytes, std::string_view what,
                        const ReplaceOptions& options = {}, FileOps& ops = DefaultFileOps());

}  // namespace kirobu

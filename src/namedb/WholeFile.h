#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "namedb/FileOps.h"
#include "namedb/NameFile.h"

namespace kirobu {

// The directory part of a file's path, ending in "/"; "./" for a bare file name.
std::string DirectoryOf(const std::string& path);

// Writes all of data at offset, going on after short writes; 0 or the errno of the failure.
int WriteAll(FileOps& ops, int fd, std::string_view data, std::int64_t offset);

struct WholeFile {
    DbStatus status;
    std::string bytes;
};

// Reads a whole regular file (a FIFO or a device is refused, never waited on). what names the
// file in messages, e.g. 「CSV ファイル」.
WholeFile ReadWholeFile(const std::string& path, std::string_view what,
                        FileOps& ops = DefaultFileOps());

// Replaces the file at path by bytes: written to a temporary file beside it, synced and renamed
// over it, so the old file is either kept or replaced whole and never left half-written.
DbStatus SaveWholeFile(const std::string& path, std::string_view bytes, std::string_view what,
                       FileOps& ops = DefaultFileOps());

}  // namespace kirobu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "TestSupport.h"
#include "namedb/NameFile.h"

namespace kirobu::test {

// The two operations that change Name.txt, run on a database of SampleDatabase(size).
enum class Change { Add, Delete };

inline const char* ChangeName(Change change) {
    return change == Change::Add ? "Add" : "Delete";
}

// The record a deletion of a database of size records removes: one in the middle.
inline std::int16_t DeletedPosition(int size) {
    return static_cast<std::int16_t>((size + 1) / 2);
}

inline Status RunChange(Change change, int size, const std::string& dir, FileOps& ops) {
    if (change == Change::Add) return AddRecord(dir, SampleRecord(size + 1), ops).status;
    return DeleteRecord(dir, DeletedPosition(size), std::nullopt, ops).status;
}

// Name.txt after a successful change.
inline std::string ChangedDatabase(Change change, int size) {
    if (change == Change::Add) return SampleDatabase(size + 1);
    std::string bytes = SampleDatabase(size);
    if (size > 0) {
        bytes.erase(static_cast<std::size_t>(DeletedPosition(size) - 1) * kNameRecordSize,
                    kNameRecordSize);
    }
    return bytes;
}

// Whether the change is carried out at all: a deletion from an empty database is refused.
inline bool ChangeAllowed(Change change, int size) {
    return change == Change::Add || size > 0;
}

}  // namespace kirobu::test

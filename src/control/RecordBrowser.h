// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "divination/CheckInput.h"
#include "namedb/NameFile.h"
#include "namedb/NameRecord.h"
#include "namedb/Navigation.h"
#include "platform/FileOps.h"
#include "platform/Status.h"

namespace kirobu {

// What a command of the browser asks of the window. The position label always shows
// Position()/Count() afterwards; the fields show Shown() when showRecord is set; then each
// message is shown in order (database messages), or the input error's message. The status says
// whether the command did what it set out to do; a failure carries the reason, which is also
// among the messages or, for an add the validation refused, is the input error's message (empty
// when the user declined or there was nothing to do).
struct BrowseOutcome {
    Status status;
    bool showRecord = false;                   // Shown() changed: the fields show it
    InputError inputError = InputError::None;  // an add the validation refused
    std::vector<std::string> messages;
};

// The main window's browsing of the name database without the window: the current position,
// the record count, the record on screen (and its bytes, so that a deletion removes only that
// record), browse or new-entry mode, the moves, the add and the delete. Every command starts
// from Name.txt as it is now, so other programs may change the file between commands.
class RecordBrowser {
public:
    explicit RecordBrowser(std::string dir, FileOps& ops = DefaultFileOps());

    // Browse mode at record 1 of a database of count records.
    BrowseOutcome Start(std::int16_t count);
    BrowseOutcome Go(Move move);
    // Before the window asks for a record number: the count from Name.txt, and an empty
    // database refused.
    BrowseOutcome BeginGoTo();
    // Record number (1-based); a number outside the database as it is now is refused.
    BrowseOutcome GoTo(int number);
    // Takes the count from Name.txt again; the position stays (another program may have
    // changed the file, or the window imported records).
    BrowseOutcome Refresh();
    // Validates the fields, stores them at the end of the file and shows the new record, in
    // browse mode. A refused or failed add changes nothing and stays in new-entry mode.
    BrowseOutcome Add(const InputFields& fields, std::string_view memo);
    // Deletes the record shown, after confirm() agreed (it is asked only when there is a record).
    // A record another program changed meanwhile is refused and the database shown as it is.
    BrowseOutcome Delete(const std::function<bool()>& confirm);
    // New-entry mode; the window empties its fields first.
    void BeginNewEntry();
    // Back to browse mode with the record of the position read again; when it cannot be read,
    // the entry stays in new-entry mode.
    BrowseOutcome CancelNewEntry();

    std::int16_t Position() const { return position_; }
    std::int16_t Count() const { return count_; }
    bool IsNewEntry() const { return newEntry_; }
    // The record on screen: the last one read, or the one added.
    const NameRecord& Shown() const { return shown_; }

private:
    // What a command has to show so far; its status comes last.
    struct Pending {
        bool record = false;
        std::vector<std::string> messages;
    };

    static BrowseOutcome Outcome(Status status, Pending&& shown);
    Status RefreshCount(Pending& shown);
    Status ShowRecord(std::int16_t number, Pending& shown);

    std::string dir_;
    FileOps& ops_;
    std::int16_t position_ = 1;
    std::int16_t count_ = 0;
    bool newEntry_ = false;
    NameRecord shown_;
    std::string shownBytes_;
};

}  // namespace kirobu

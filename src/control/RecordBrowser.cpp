// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/RecordBrowser.h"

#include <utility>

#include "namedb/RecordView.h"

namespace kirobu {
namespace {

// Carries out the browsing commands on a name database on disk, keeping the position, the count
// and the record last shown between commands. A command gathers messages and a show flag in a
// Pending, which Outcome packs into its result. Go, GoTo, Refresh and Delete first take the count
// again through RefreshCount, so that they test against the file as it is now. Commands that
// display a record from the file do so through ShowRecord, which moves the position only when the
// read succeeded.
constexpr std::string_view kNoRecordsMessage = "データがありません。";

void AddMessage(std::vector<std::string>& messages, const std::string& message) {
    if (!message.empty()) {
        messages.push_back(message);
    }
}

// A refusal of the browser's own: shown like the database's messages.
Status Refuse(std::vector<std::string>& messages, std::string message) {
    AddMessage(messages, message);
    return Status::Fail(std::move(message));
}

}  // namespace

BrowseOutcome RecordBrowser::Outcome(Status status, Pending&& shown) {
    return {std::move(status), shown.record, InputError::None, std::move(shown.messages)};
}

RecordBrowser::RecordBrowser(std::string dir, FileOps& ops) : dir_(std::move(dir)), ops_(ops) {}

// The message is added on success too, since a good status can carry one; on failure count_ keeps
// its last known value.
Status RecordBrowser::RefreshCount(Pending& shown) {
    CountResult counted = CountRecords(dir_, ops_);
    AddMessage(shown.messages, counted.status.message());
    if (counted.status.ok()) {
        count_ = counted.count;
    }
    return std::move(counted.status);
}

// On a failed read the record on screen and the position stay as they were.
Status RecordBrowser::ShowRecord(std::int16_t number, Pending& shown) {
    ReadResult read = ReadRecord(dir_, number, ops_);
    AddMessage(shown.messages, read.status.message());
    if (!read.status.ok()) {
        return std::move(read.status);
    }
    // The record and its bytes are replaced together, because Delete passes the bytes on to
    // identify the record on screen.
    shown_ = std::move(read.record);
    shownBytes_ = std::move(read.bytes);
    position_ = number;
    shown.record = true;
    return Status::Ok();
}

BrowseOutcome RecordBrowser::Start(std::int16_t count) {
    newEntry_ = false;
    count_ = count;
    position_ = 1;
    Pending shown;
    Status status = ShowRecord(1, shown);
    return Outcome(std::move(status), std::move(shown));
}

BrowseOutcome RecordBrowser::Go(Move move) {
    Pending shown;
    if (Status counted = RefreshCount(shown); !counted.ok()) {
        return Outcome(std::move(counted), std::move(shown));
    }
    // The target is worked out from the count just read; a refusal leaves the position and the
    // shown record untouched.
    const MoveTarget moved = TargetOf(move, position_, count_);
    if (!moved.refusal.empty()) {
        Status refused = Refuse(shown.messages, std::string(moved.refusal));
        return Outcome(std::move(refused), std::move(shown));
    }
    Status status = ShowRecord(moved.target, shown);
    return Outcome(std::move(status), std::move(shown));
}

BrowseOutcome RecordBrowser::BeginGoTo() {
    Pending shown;
    Status status = RefreshCount(shown);
    if (status.ok() && count_ < 1) {
        status = Refuse(shown.messages, std::string(kNoRecordsMessage));
    }
    // A success may carry a message already placed in shown, so a plain Ok goes back instead.
    return Outcome(status.ok() ? Status::Ok() : std::move(status), std::move(shown));
}

BrowseOutcome RecordBrowser::GoTo(int number) {
    BrowseOutcome outcome = BeginGoTo();
    if (!outcome.status.ok()) {
        return outcome;
    }
    // Takes over the messages of the count, so they come before any from the range check or the
    // read.
    Pending shown{outcome.showRecord, std::move(outcome.messages)};
    // Tested as an int before the cast below: 65537 would otherwise narrow to 1 and show the wrong
    // record.
    if (number < 1 || number > count_) {
        Status refused =
            Refuse(shown.messages, "番号は1から" + std::to_string(count_) + "までです。");
        return Outcome(std::move(refused), std::move(shown));
    }
    Status status = ShowRecord(static_cast<std::int16_t>(number), shown);
    return Outcome(std::move(status), std::move(shown));
}

BrowseOutcome RecordBrowser::Refresh() {
    Pending shown;
    Status status = RefreshCount(shown);
    return Outcome(status.ok() ? Status::Ok() : std::move(status), std::move(shown));
}

// The record goes to the end of the file as it is now, whatever other programs did since.
BrowseOutcome RecordBrowser::Add(const InputFields& fields, std::string_view memo) {
    const CheckResult checked = CheckInput(fields);
    if (checked.error != InputError::None) {
        // Built by hand because Outcome always reports InputError::None; the message list stays
        // empty, as the error code already selects the text.
        return {
            Status::Fail(std::string(InputErrorMessage(checked.error))), false, checked.error, {}};
    }
    Pending shown;
    NameRecord record = RecordFromFields(fields, memo);
    AddResult added = AddRecord(dir_, record, ops_);
    AddMessage(shown.messages, added.status.message());
    // Returns before any member is changed, so new-entry mode and the old position survive a
    // failed add.
    if (!added.status.ok()) {
        return Outcome(std::move(added.status), std::move(shown));
    }
    // Must come before the next line, which moves record away.
    shownBytes_ = EncodeNameRecord(record).value();
    shown_ = std::move(record);
    position_ = added.number;
    count_ = added.count;
    newEntry_ = false;
    return Outcome(Status::Ok(), std::move(shown));
}

BrowseOutcome RecordBrowser::Delete(const std::function<bool()>& confirm) {
    Pending shown;
    if (Status counted = RefreshCount(shown); !counted.ok()) {
        return Outcome(std::move(counted), std::move(shown));
    }
    if (count_ < 1) {
        position_ = 1;
        Status refused = Refuse(shown.messages, "削除するデータがありません。");
        return Outcome(std::move(refused), std::move(shown));
    }
    if (!confirm()) {
        // Declining gives a failure with an empty message, so nothing is shown.
        return Outcome(Status::Fail({}), std::move(shown));
    }
    // The bytes go along with the position so that a record changed by another program since it
    // was shown is refused.
    DeleteResult deleted = DeleteRecord(dir_, position_, shownBytes_, ops_);
    if (!deleted.status.ok()) {
        AddMessage(shown.messages, deleted.status.message());
        if (deleted.changed) {
            count_ = deleted.count;
            // The read's status is dropped because the failed deletion is what the caller must
            // hear about; a read message is still added.
            static_cast<void>(ShowRecord(ClampPosition(position_, count_), shown));
        }
        return Outcome(std::move(deleted.status), std::move(shown));
    }
    count_ = deleted.count;
    position_ = PositionAfterDelete(position_, count_);
    Status status = ShowRecord(position_, shown);
    // A success with a message: done, but the rename may not be durable yet.
    AddMessage(shown.messages, deleted.status.message());
    return Outcome(std::move(status), std::move(shown));
}

// Position and shown record are left alone, so CancelNewEntry can go back to them.
void RecordBrowser::BeginNewEntry() {
    newEntry_ = true;
}

BrowseOutcome RecordBrowser::CancelNewEntry() {
    Pending shown;
    if (!newEntry_) {
        return Outcome(Status::Fail({}), std::move(shown));
    }
    Status status = ShowRecord(position_, shown);
    // Browse mode returns only once the record could be read.
    newEntry_ = !status.ok();
    return Outcome(std::move(status), std::move(shown));
}

}  // namespace kirobu

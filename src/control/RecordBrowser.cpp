// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/RecordBrowser.h"

#include <utility>

#include "namedb/RecordView.h"

namespace kirobu {
namespace {

constexpr std::string_view kNoRecordsMessage = "データがありません。";

void AddMessage(BrowseOutcome& outcome, const std::string& message) {
    if (!message.empty()) {
        outcome.messages.push_back(message);
    }
}

}  // namespace

RecordBrowser::RecordBrowser(std::string dir, FileOps& ops) : dir_(std::move(dir)), ops_(ops) {}

bool RecordBrowser::RefreshCount(BrowseOutcome& outcome) {
    const CountResult counted = CountRecords(dir_, ops_);
    AddMessage(outcome, counted.status.message());
    if (counted.status.ok()) {
        count_ = counted.count;
    }
    return counted.status.ok();
}

// On a failed read the record on screen and the position stay as they were.
bool RecordBrowser::ShowRecord(std::int16_t number, BrowseOutcome& outcome) {
    ReadResult read = ReadRecord(dir_, number, ops_);
    AddMessage(outcome, read.status.message());
    if (!read.status.ok()) {
        return false;
    }
    shown_ = std::move(read.record);
    shownBytes_ = std::move(read.bytes);
    position_ = number;
    outcome.showRecord = true;
    return true;
}

BrowseOutcome RecordBrowser::Start(std::int16_t count) {
    newEntry_ = false;
    count_ = count;
    position_ = 1;
    BrowseOutcome outcome;
    outcome.ok = ShowRecord(1, outcome);
    return outcome;
}

BrowseOutcome RecordBrowser::Go(Move move) {
    BrowseOutcome outcome;
    if (!RefreshCount(outcome)) {
        return outcome;
    }
    const MoveTarget moved = TargetOf(move, position_, count_);
    if (!moved.refusal.empty()) {
        AddMessage(outcome, std::string(moved.refusal));
        return outcome;
    }
    outcome.ok = ShowRecord(moved.target, outcome);
    return outcome;
}

BrowseOutcome RecordBrowser::BeginGoTo() {
    BrowseOutcome outcome;
    if (!RefreshCount(outcome)) {
        return outcome;
    }
    outcome.ok = count_ >= 1;
    if (!outcome.ok) {
        AddMessage(outcome, std::string(kNoRecordsMessage));
    }
    return outcome;
}

BrowseOutcome RecordBrowser::GoTo(int number) {
    BrowseOutcome outcome = BeginGoTo();
    if (!outcome.ok) {
        return outcome;
    }
    outcome.ok = false;
    if (number < 1 || number > count_) {
        AddMessage(outcome, "番号は1から" + std::to_string(count_) + "までです。");
        return outcome;
    }
    outcome.ok = ShowRecord(static_cast<std::int16_t>(number), outcome);
    return outcome;
}

BrowseOutcome RecordBrowser::Refresh() {
    BrowseOutcome outcome;
    outcome.ok = RefreshCount(outcome);
    return outcome;
}

// The record goes to the end of the file as it is now, whatever other programs did since.
BrowseOutcome RecordBrowser::Add(const InputFields& fields, std::string_view memo) {
    BrowseOutcome outcome;
    const CheckResult checked = CheckInput(fields);
    if (checked.error != InputError::None) {
        outcome.inputError = checked.error;
        return outcome;
    }
    NameRecord record = RecordFromFields(fields, memo);
    const AddResult added = AddRecord(dir_, record, ops_);
    AddMessage(outcome, added.status.message());
    if (!added.status.ok()) {
        return outcome;
    }
    shownBytes_ = EncodeNameRecord(record).bytes;
    shown_ = std::move(record);
    position_ = added.number;
    count_ = added.count;
    newEntry_ = false;
    outcome.ok = true;
    return outcome;
}

BrowseOutcome RecordBrowser::Delete(const std::function<bool()>& confirm) {
    BrowseOutcome outcome;
    if (!RefreshCount(outcome)) {
        return outcome;
    }
    if (count_ < 1) {
        position_ = 1;
        AddMessage(outcome, "削除するデータがありません。");
        return outcome;
    }
    if (!confirm()) {
        return outcome;
    }
    const DeleteResult deleted = DeleteRecord(dir_, position_, shownBytes_, ops_);
    if (!deleted.status.ok()) {
        AddMessage(outcome, deleted.status.message());
        if (deleted.changed) {
            count_ = deleted.count;
            ShowRecord(ClampPosition(position_, count_), outcome);
        }
        return outcome;
    }
    count_ = deleted.count;
    position_ = PositionAfterDelete(position_, count_);
    outcome.ok = ShowRecord(position_, outcome);
    // A success with a message: done, but the rename may not be durable yet.
    AddMessage(outcome, deleted.status.message());
    return outcome;
}

void RecordBrowser::BeginNewEntry() {
    newEntry_ = true;
}

BrowseOutcome RecordBrowser::CancelNewEntry() {
    BrowseOutcome outcome;
    if (!newEntry_) {
        return outcome;
    }
    outcome.ok = ShowRecord(position_, outcome);
    newEntry_ = !outcome.ok;
    return outcome;
}

}  // namespace kirobu

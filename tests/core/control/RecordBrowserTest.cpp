// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "control/RecordBrowser.h"
#include "namedb/NameFile.h"
#include "namedb/RecordView.h"

namespace kirobu {
namespace {

using Messages = std::vector<std::string>;

// A valid entry as the window's fields hold it.
const InputFields kNewPerson{"新人", "名", {"5", "", "", "4", "", ""}, 0, 0};

class RecordBrowserTest : public testing::Test {
protected:
    test::TempDir dir_;
    test::ScriptedFileOps ops_;

    std::string NameTxt() const { return test::ReadFile(dir_.File("Name.txt")).value_or(""); }
    void WriteDatabase(int count) {
        test::WriteFile(dir_.File("Name.txt"), test::SampleDatabase(count));
    }
    // Another program's change: sample record k added at the end.
    void OthersAdd(int k) {
        ASSERT_TRUE(AddRecord(dir_.path(), test::SampleRecord(k)).status.ok());
    }
    void OthersDelete(std::int16_t position) {
        ASSERT_TRUE(DeleteRecord(dir_.path(), position).status.ok());
    }

    RecordBrowser StartedWith(int count) {
        WriteDatabase(count);
        RecordBrowser browser(dir_.path(), ops_);
        EXPECT_TRUE(browser.Start(static_cast<std::int16_t>(count)).status.ok());
        return browser;
    }

    static void ExpectAt(const RecordBrowser& browser, int position, int count, int shown) {
        EXPECT_EQ(browser.Position(), position);
        EXPECT_EQ(browser.Count(), count);
        EXPECT_EQ(ShowRecordView(browser.Shown()).memo, test::SampleRecord(shown).備考);
    }
};

// Every command starts from the file as it is: records others added are reachable, the add goes
// after them, and a position others deleted away comes back to the last record there is.
TEST_F(RecordBrowserTest, CommandsFollowOtherWriters) {
    RecordBrowser browser = StartedWith(3);
    ExpectAt(browser, 1, 3, 1);
    OthersAdd(4);
    EXPECT_TRUE(browser.Go(Move::Last).showRecord);
    ExpectAt(browser, 4, 4, 4);

    browser.BeginNewEntry();
    OthersAdd(5);
    const BrowseOutcome added = browser.Add(kNewPerson, "番号 6");
    EXPECT_TRUE(added.status.ok());
    EXPECT_FALSE(added.showRecord);  // the fields already show it
    EXPECT_FALSE(browser.IsNewEntry());
    ExpectAt(browser, 6, 6, 6);
    EXPECT_EQ(CountRecords(dir_.path()).count, 6);

    OthersDelete(6);
    OthersDelete(5);
    const BrowseOutcome next = browser.Go(Move::Next);
    EXPECT_TRUE(next.messages.empty());
    ExpectAt(browser, 4, 4, 4);
    EXPECT_EQ(browser.Go(Move::Next).messages, Messages{std::string(kLastRecordMessage)});
    ExpectAt(browser, 4, 4, 4);
}

// A deletion removes the record on screen only: when another program changed the file under it,
// nothing is written and the browser shows the database as it is now; then it goes through.
TEST_F(RecordBrowserTest, DeleteRemovesOnlyTheRecordShown) {
    RecordBrowser browser = StartedWith(3);
    browser.Go(Move::Next);
    OthersDelete(1);
    const std::string before = NameTxt();
    int asked = 0;
    const auto confirm = [&asked] { return ++asked > 0; };

    const BrowseOutcome refused = browser.Delete(confirm);
    EXPECT_FALSE(refused.status.ok());
    EXPECT_TRUE(refused.showRecord);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_NE(refused.messages[0].find("他のプログラムによって変更"), std::string::npos);
    EXPECT_EQ(refused.status.message(), refused.messages[0]);
    EXPECT_EQ(NameTxt(), before);
    ExpectAt(browser, 2, 2, 3);

    EXPECT_TRUE(browser.Delete(confirm).status.ok());
    EXPECT_EQ(asked, 2);
    ExpectAt(browser, 1, 1, 2);
    EXPECT_EQ(NameTxt(), test::SampleDatabase(2).substr(kNameRecordSize));
}

TEST_F(RecordBrowserTest, DeleteAsksOnlyWhenThereIsARecordAndHeedsTheAnswer) {
    RecordBrowser empty = StartedWith(0);
    bool asked = false;
    const BrowseOutcome nothing = empty.Delete([&asked] { return asked = true; });
    EXPECT_FALSE(asked);
    EXPECT_EQ(nothing.messages, Messages{"削除するデータがありません。"});

    RecordBrowser browser = StartedWith(2);
    const BrowseOutcome cancelled = browser.Delete([] { return false; });
    EXPECT_FALSE(cancelled.status.ok());
    EXPECT_TRUE(cancelled.messages.empty());
    EXPECT_EQ(NameTxt(), test::SampleDatabase(2));
    ExpectAt(browser, 1, 2, 1);
}

TEST_F(RecordBrowserTest, GoToTakesNumbersWithinTheDatabaseAsItIsNow) {
    const struct {
        const char* what;
        int count;
        int number;
        bool moves;
        const char* message;
    } cases[] = {
        {"within", 3, 2, true, ""},
        {"the last", 3, 3, true, ""},
        {"zero", 3, 0, false, "番号は1から3までです。"},
        {"past the end", 3, 4, false, "番号は1から3までです。"},
        {"empty database", 0, 1, false, "データがありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordBrowser browser = StartedWith(c.count);
        const BrowseOutcome outcome = browser.GoTo(c.number);
        EXPECT_EQ(outcome.status.ok(), c.moves);
        EXPECT_EQ(browser.Position(), c.moves ? c.number : 1);
        EXPECT_EQ(outcome.messages, c.moves ? Messages{} : Messages{c.message});
        EXPECT_EQ(outcome.status.message(), c.message);
    }
}

// A refused or failed add writes nothing and stays in new-entry mode for another try; leaving a
// new entry whose record cannot be read keeps the entry; a failed deletion or read keeps the
// position, the count and the record on screen.
TEST_F(RecordBrowserTest, FailuresChangeNothing) {
    RecordBrowser browser = StartedWith(2);
    browser.BeginNewEntry();
    InputFields noName = kNewPerson;
    noName.sei.clear();
    EXPECT_EQ(browser.Add(noName, "").inputError, InputError::Name);
    EXPECT_TRUE(browser.IsNewEntry());

    ops_.before = [](int, test::Op op) { return op == test::Op::Write ? EIO : 0; };
    const BrowseOutcome unwritten = browser.Add(kNewPerson, "");
    EXPECT_FALSE(unwritten.status.ok());
    EXPECT_EQ(unwritten.messages.size(), 1u);
    EXPECT_TRUE(browser.IsNewEntry());
    EXPECT_EQ(NameTxt(), test::SampleDatabase(2));

    ops_.before = [](int, test::Op op) { return op == test::Op::Read ? EIO : 0; };
    const BrowseOutcome unread = browser.CancelNewEntry();
    EXPECT_FALSE(unread.showRecord);
    EXPECT_EQ(unread.messages.size(), 1u);
    EXPECT_TRUE(browser.IsNewEntry());

    ops_.before = [](int, test::Op) { return 0; };
    EXPECT_TRUE(browser.CancelNewEntry().showRecord);
    ops_.before = [](int, test::Op op) { return op == test::Op::Rename ? EIO : 0; };
    EXPECT_EQ(browser.Delete([] { return true; }).messages.size(), 1u);
    ExpectAt(browser, 1, 2, 1);
    EXPECT_EQ(NameTxt(), test::SampleDatabase(2));
    EXPECT_FALSE(browser.IsNewEntry());
    ops_.before = [](int, test::Op op) { return op == test::Op::Read ? EIO : 0; };
    const BrowseOutcome moved = browser.Go(Move::Next);
    EXPECT_FALSE(moved.showRecord);
    ExpectAt(browser, 1, 2, 1);
}

}  // namespace
}  // namespace kirobu

// SPDX-License-Identifier: GPL-3.0-or-later
// The user's other files and the client list stay the user's: no write through a planted link,
// none in a folder others may write to, private modes, a bounded wait for the lock, and a CSV
// backup that gives back Name.txt byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "TestSupport.h"
#include "namedb/CsvFile.h"
#include "namedb/NameFile.h"
#include "support/Files.h"

namespace kirobu {
namespace {

using test::TempDir;

using test::ModeOf;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A link planted under the name of a temporary or of the export's target is removed or
// replaced, never written through: the file it points to keeps its bytes and its mode.
TEST(PrivateFilesTest, APlantedLinkNeverLeadsAWriteToItsTarget) {
    const struct {
        const char* what;
        const char* link;
        std::function<Status(const TempDir&)> run;
    } cases[] = {
        {"delete with Eman.txt planted", "Eman.txt",
         [](const TempDir& dir) { return DeleteRecord(dir.path(), 1).status; }},
        {"import with Eman.txt planted", "Eman.txt",
         [](const TempDir& dir) {
             test::WriteFile(dir.File("in.csv"), ExportCsvText(dir.path()).text);
             return ImportCsvFile(dir.path(), dir.File("in.csv")).status;
         }},
        {"add with Eman.txt planted", "Eman.txt",
         [](const TempDir& dir) { return AddRecord(dir.path(), test::SampleRecord(9)).status; }},
        {"export over a planted link", "clients.csv",
         [](const TempDir& dir) {
             return ExportCsvFile(dir.path(), dir.File("clients.csv")).status;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const TempDir elsewhere;
        const std::string victim = elsewhere.File("victim.txt");
        test::WriteFile(victim, "the user's other file");
        ASSERT_EQ(chmod(victim.c_str(), 0640), 0);
        test::WriteFile(dir.File("Name.txt"), test::SampleDatabase(2));
        ASSERT_EQ(symlink(victim.c_str(), dir.File(c.link).c_str()), 0);
        const Status status = c.run(dir);
        EXPECT_TRUE(status.ok()) << status.message();
        EXPECT_EQ(test::ReadFile(victim), "the user's other file");
        EXPECT_EQ(ModeOf(victim), 0640U);
        EXPECT_FALSE(test::Exists(dir.File("Eman.txt")));
    }
}

TEST(PrivateFilesTest, NewFilesAreTheUsersAloneAndAReplacedOneKeepsItsMode) {
    const TempDir dir;
    ASSERT_TRUE(AddRecord(dir.path(), test::SampleRecord(1)).status.ok());
    EXPECT_EQ(ModeOf(dir.File("Name.txt")), 0600U);
    ASSERT_TRUE(ExportCsvFile(dir.path(), dir.File("out.csv")).status.ok());
    EXPECT_EQ(ModeOf(dir.File("out.csv")), 0600U);

    ASSERT_EQ(chmod(dir.File("Name.txt").c_str(), 0640), 0);
    ASSERT_TRUE(AddRecord(dir.path(), test::SampleRecord(2)).status.ok());
    ASSERT_TRUE(DeleteRecord(dir.path(), 1).status.ok());
    EXPECT_EQ(ModeOf(dir.File("Name.txt")), 0640U);
}

// A folder others may write to and that is not the user's (a shared folder, /tmp) can be read
// but is never written: others could plant or swap files there.
TEST(PrivateFilesTest, AFolderOthersMayWriteToIsReadButNeverWritten) {
    const TempDir parent;
    std::string shared = "/tmp/";
    if (geteuid() == 0) {  // root owns /tmp: a folder of another user stands in
        shared = parent.File("shared/");
        ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
        ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
        ASSERT_EQ(chown(shared.c_str(), 65534, 65534), 0);
        test::WriteFile(shared + "Name.txt", test::SampleDatabase(2));
    } else if (test::Exists("/tmp/Name.txt")) {
        GTEST_SKIP() << "/tmp/Name.txt exists";
    }
    const std::string before = test::ReadFile(shared + "Name.txt").value_or("");
    for (const Status& refused :
         {AddRecord(shared, test::SampleRecord(3)).status, DeleteRecord(shared, 1).status,
          AppendRecords(shared, {test::SampleRecord(4)}).status}) {
        EXPECT_FALSE(refused.ok());
        EXPECT_TRUE(Contains(refused.message(),
                             "このフォルダーは他のユーザーも書き込めるため、データを保存しません"))
            << refused.message();
    }
    EXPECT_EQ(test::ReadFile(shared + "Name.txt").value_or(""), before);
    EXPECT_EQ(CountRecords(shared).count, static_cast<std::int16_t>(before.size() / 80));

    // Start-up in such a folder without Name.txt shows an empty database and creates nothing.
    std::string empty = shared;
    if (geteuid() == 0) {
        empty = parent.File("empty/");
        ASSERT_EQ(mkdir(empty.c_str(), 0777), 0);
        ASSERT_EQ(chmod(empty.c_str(), 0777), 0);
        ASSERT_EQ(chown(empty.c_str(), 65534, 65534), 0);
    }
    const CountResult prepared = PrepareDatabase(empty);
    EXPECT_TRUE(prepared.status.ok()) << prepared.status.message();
    EXPECT_EQ(prepared.count, 0);
    EXPECT_FALSE(test::Exists(empty + "Name.txt"));
}

TEST(PrivateFilesTest, AHeldLockIsAMessageAfterABoundedWait) {
    const TempDir dir;
    const std::string database = test::SampleDatabase(2);
    test::WriteFile(dir.File("Name.txt"), database);
    // Another open file description holds the writers' lock, as another program would.
    const int holder = ::open(dir.File("Name.txt").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    PosixFileOps ops(std::chrono::milliseconds(100));
    for (const Status& refused : {AddRecord(dir.path(), test::SampleRecord(3), ops).status,
                                  DeleteRecord(dir.path(), 1, std::nullopt, ops).status}) {
        EXPECT_FALSE(refused.ok());
        EXPECT_TRUE(Contains(refused.message(),
                             "他のプログラムが Name.txt を使用中です。しばらく"
                             "してからもう一度お試しください。"))
            << refused.message();
    }
    ::close(holder);
    EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), database);
}

// Export then import into an empty folder gives back Name.txt byte for byte, for records the
// window could not have typed too, after a partial tail was completed.
TEST(PrivateFilesTest, ACsvBackupGivesBackTheSameNameTxt) {
    const TempDir from;
    NameRecord odd = test::SampleRecord(1);
    odd.strokes = {30, -5, 0, 25, 0, 0};
    odd.性別 = 3;
    odd.年齢 = -1;
    odd.備考 = "=1+1";
    NameRecord blank = test::SampleRecord(2);
    blank.名 = "";
    const std::string complete = EncodeNameRecord(test::SampleRecord(3)).value() +
                                 EncodeNameRecord(odd).value() + EncodeNameRecord(blank).value();
    test::WriteFile(from.File("Name.txt"), complete + EncodeNameRecord(odd).value().substr(0, 45));
    const std::string repaired =
        complete + CompleteRecordBytes(EncodeNameRecord(odd).value().substr(0, 45));

    ASSERT_TRUE(ExportCsvFile(from.path(), from.File("backup.csv")).status.ok());
    const TempDir to;
    const CsvFileResult imported = ImportCsvFile(to.path(), from.File("backup.csv"));
    ASSERT_TRUE(imported.status.ok()) << imported.status.message();
    EXPECT_EQ(imported.count, 4);
    EXPECT_EQ(test::ReadFile(to.File("Name.txt")), repaired);
    EXPECT_TRUE(Contains(imported.status.message(), "3行目の「画数1」が 30"))
        << imported.status.message();
    EXPECT_TRUE(Contains(imported.status.message(), "4行目の「名」が空です"));
}

// An Eman.txt without Name.txt may be an older program's whole database: the next writer keeps
// it aside and says where instead of removing it or taking it over.
TEST(PrivateFilesTest, AWriterKeepsAnOrphanTemporaryAside) {
    for (const bool import : {false, true}) {
        SCOPED_TRACE(import ? "import" : "add");
        const TempDir dir;
        const std::string orphan = test::SampleDatabase(3);
        test::WriteFile(dir.File("Eman.txt"), orphan);
        Status status = Status::Ok();
        if (import) {
            const TempDir source;
            test::WriteFile(source.File("Name.txt"), test::SampleDatabase(1));
            test::WriteFile(source.File("in.csv"), ExportCsvText(source.path()).text);
            status = ImportCsvFile(dir.path(), source.File("in.csv")).status;
        } else {
            status = AddRecord(dir.path(), test::SampleRecord(1)).status;
        }
        ASSERT_TRUE(status.ok()) << status.message();
        const std::vector<std::string> entries = test::Entries(dir.path());
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_TRUE(entries[0].starts_with("Eman-")) << entries[0];
        EXPECT_EQ(test::ReadFile(dir.File(entries[0])), orphan);
        EXPECT_EQ(entries[1], "Name.txt");
        EXPECT_EQ(test::ReadFile(dir.File("Name.txt")), test::SampleDatabase(1));
        EXPECT_TRUE(Contains(status.message(), dir.File(entries[0]))) << status.message();
    }
}

// A file larger than any database's CSV is refused before it is read: memory stays bounded.
TEST(PrivateFilesTest, AnOversizedCsvIsRefusedUnread) {
    const TempDir dir;
    const std::string path = dir.File("huge.csv");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 100 << 20), 0);  // 100 MB, sparse
    ::close(fd);
    const CsvFileResult imported = ImportCsvFile(dir.path(), path);
    EXPECT_FALSE(imported.status.ok());
    EXPECT_TRUE(Contains(imported.status.message(), "CSV ファイルが大きすぎるため読み込めません"))
        << imported.status.message();
    EXPECT_FALSE(test::Exists(dir.File("Name.txt")));
}

}  // namespace
}  // namespace kirobu

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/WholeFile.h"
#include "support/Files.h"
#include "support/TempDir.h"

namespace kirobu {
namespace {

using test::ModeOf;

// Exercises reading, mapping and replacing whole files on a real file system, each test in its own
// temporary directory. Reads and mappings are given the same inputs and must refuse them alike.
// Replacements are judged by what is left on disk: the target's bytes and mode, and a directory
// listing that would reveal a forgotten temporary. This helper lets the checks look for the
// telling part of a message without fixing its whole wording.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Nothing but a regular file is read, and nothing makes the read wait: a FIFO without a writer
// would block a plain open forever.
TEST(ReadWholeFile, RefusesAnythingButARegularFileAtOnce) {
    const test::TempDir dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = dir.File("socket");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The structure starts zeroed and strncpy stops one byte short of the array, so the path stays
    // terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    // Binding is what creates the socket's entry in the file system; nothing needs to listen on
    // it.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const struct {
        std::string path;
        const char* type;
    } cases[] = {
        {fifo, "名前付きパイプ"},
        {dir.path(), "フォルダー"},
        {"/dev/null", "デバイス"},
        {socketPath, "ソケット"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Expected<std::string> read = ReadWholeFile(c.path, "テストの入力", 1000);
        const Expected<MappedFile> mapped = MapWholeFile(c.path, "テストの入力", 1000);
        // Both results are locals of this pass, so the pointers to their statuses stay valid
        // through the loop.
        for (const Status* status : {&read.status(), &mapped.status()}) {
            ASSERT_FALSE(status->ok());
            EXPECT_TRUE(Contains(status->message(), "テストの入力は通常のファイルではない"))
                << status->message();
            // The message must name the kind of file found as well as the path, so the user can
            // see why it was refused.
            EXPECT_TRUE(Contains(status->message(), c.type)) << status->message();
            EXPECT_TRUE(Contains(status->message(), c.path)) << status->message();
        }
    }
    ::close(sock);
}

TEST(ReadWholeFile, ReadsUpToTheCapAndRefusesMore) {
    const test::TempDir dir;
    const std::string path = dir.File("data.txt");
    test::WriteFile(path, std::string(100, 'x'));
    // The cap is inclusive: 100 bytes pass with a cap of 100 and fail with 99.
    const Expected<std::string> fits = ReadWholeFile(path, "data.txt", 100);
    ASSERT_TRUE(fits.ok()) << fits.message();
    EXPECT_EQ(*fits, std::string(100, 'x'));

    const Expected<std::string> tooLarge = ReadWholeFile(path, "data.txt", 99);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_TRUE(Contains(tooLarge.message(), "data.txt が大きすぎるため読み込めません（最大 99"))
        << tooLarge.message();

    const Expected<std::string> missing = ReadWholeFile(dir.File("none"), "data.txt", 99);
    ASSERT_FALSE(missing.ok());
    // The errno value is kept beside the message, so a caller can tell a missing file from other
    // failures.
    EXPECT_EQ(missing.error(), ENOENT);
    EXPECT_TRUE(Contains(missing.message(), "data.txt を開けませんでした。")) << missing.message();
}

// A mapping refuses what a read refuses, with the same messages, and holds the same bytes.
TEST(MapWholeFile, MapsUpToTheCapAndRefusesMore) {
    const test::TempDir dir;
    const std::string path = dir.File("data.txt");
    test::WriteFile(path, std::string(100, 'x'));
    // mmap rejects a length of zero, so an empty file needs its own way to succeed with no bytes.
    test::WriteFile(dir.File("empty"), "");
    const Expected<MappedFile> fits = MapWholeFile(path, "data.txt", 100);
    ASSERT_TRUE(fits.ok()) << fits.message();
    EXPECT_EQ(fits->bytes(), std::string(100, 'x'));
    const Expected<MappedFile> empty = MapWholeFile(dir.File("empty"), "data.txt", 100);
    ASSERT_TRUE(empty.ok()) << empty.message();
    EXPECT_TRUE(empty->bytes().empty());

    // With a cap of 99 the first file is too large and the second is missing, which covers a
    // refusal by size and one by the system.
    for (const std::string& failing : {path, dir.File("none")}) {
        SCOPED_TRACE(failing);
        const Expected<MappedFile> mapped = MapWholeFile(failing, "data.txt", 99);
        const Expected<std::string> read = ReadWholeFile(failing, "data.txt", 99);
        ASSERT_FALSE(mapped.ok());
        EXPECT_EQ(mapped.message(), read.message());
        EXPECT_EQ(mapped.error(), read.error());
    }
}

// A replace creates its temporary exclusively and renames it over the name: a symbolic link
// planted at the target or at a fixed temporary name is replaced or removed, and the file it
// points to keeps its bytes and its mode.
TEST(ReplaceWholeFile, NeverWritesThroughAPlantedLink) {
    const test::TempDir dir;
    const std::string victim = dir.File("victim");
    test::WriteFile(victim, "keep");
    // A mode other than the default 0600 makes a change to the linked file visible.
    ASSERT_EQ(chmod(victim.c_str(), 0640), 0);
    const struct {
        const char* name;
        std::string linkAt;
        ReplaceOptions options;
    } cases[] = {
        {"link as the target", dir.File("out.csv"), {}},
        {"link as the fixed temporary", dir.File("Eman.txt"), {0600, dir.File("Eman.txt")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(symlink(victim.c_str(), c.linkAt.c_str()), 0);
        // The target is out.csv in both rows; only the place of the link changes.
        const Status replaced = ReplaceWholeFile(dir.File("out.csv"), "new", "出力", c.options);
        EXPECT_TRUE(replaced.ok()) << replaced.message();
        EXPECT_EQ(test::ReadFile(victim), "keep");
        EXPECT_EQ(ModeOf(victim), 0640U);
        EXPECT_EQ(test::ReadFile(dir.File("out.csv")), "new");
        // The listing proves that neither the link at the temporary's name nor a temporary
        // remains.
        EXPECT_EQ(test::Entries(dir.path()), (std::vector<std::string>{"out.csv", "victim"}));
        // Clears the target so that the next row starts with the linked file alone.
        unlink(dir.File("out.csv").c_str());
    }
}

// A rename puts a new file in the old one's place, so the old mode has to be carried over to it.
// The default for a new file is 0600, and newMode applies where no target exists yet.
TEST(ReplaceWholeFile, ANewFileGetsTheCallersModeAnExistingOneKeepsItsOwn) {
    const test::TempDir dir;
    const std::string path = dir.File("file");
    ASSERT_TRUE(ReplaceWholeFile(path, "1", "file").ok());
    EXPECT_EQ(ModeOf(path), 0600U);
    // 0664 differs from the default, so a replace that fell back to 0600 would fail the check
    // below.
    ASSERT_EQ(chmod(path.c_str(), 0664), 0);
    ASSERT_TRUE(ReplaceWholeFile(path, "2", "file").ok());
    EXPECT_EQ(ModeOf(path), 0664U);
    EXPECT_EQ(test::ReadFile(path), "2");

    const std::string shared = dir.File("shared");
    ASSERT_TRUE(ReplaceWholeFile(shared, "3", "file", {.newMode = 0644, .fixedTemp = {}}).ok());
    EXPECT_EQ(ModeOf(shared), 0644U);
}

// The temporary's name must fit beside a target whose name is as long as a name can be.
TEST(ReplaceWholeFile, WritesATargetWithTheLongestFileName) {
    const test::TempDir dir;
    std::string name;
    // 83 characters of three bytes make 249, and the six bytes of "xx.csv" bring the name to 255,
    // the usual limit on Linux. A temporary named by adding a suffix to the target's name would be
    // too long.
    for (int i = 0; i < 83; ++i) name += "名";  // three bytes each
    name += "xx.csv";
    ASSERT_EQ(name.size(), 255U);
    const Status replaced = ReplaceWholeFile(dir.File(name), "bytes", "CSV ファイル");
    ASSERT_TRUE(replaced.ok()) << replaced.message();
    EXPECT_EQ(test::ReadFile(dir.File(name)), "bytes");
    EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{name});
}

// A failure at the temporary's creation or at the rename leaves the target as it was and no
// temporary behind.
TEST(ReplaceWholeFile, AFailureKeepsTheTargetAndLeavesNoTemporary) {
    const test::TempDir dir;
    ASSERT_EQ(mkdir(dir.File("folder").c_str(), 0700), 0);
    test::WriteFile(dir.File("folder/inside"), "old");
    // The rows fail at different steps. Without its folder the temporary cannot be created; with a
    // folder at the target the temporary is written first and the rename then fails with EISDIR,
    // so it has to be removed again.
    const struct {
        const char* name;
        std::string target;
        int error;
        const char* says;
    } cases[] = {
        {"no folder", dir.File("none/file"), ENOENT, "CSV ファイルの一時ファイルを作成できません"},
        {"a folder in the way", dir.File("folder"), EISDIR, "CSV ファイルを保存できませんでした"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Status refused = ReplaceWholeFile(c.target, "new", "CSV ファイル");
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error(), c.error);
        EXPECT_TRUE(Contains(refused.message(), c.says)) << refused.message();
        // Only the folder made at the start may be listed: no temporary is left and the missing
        // folder was not created.
        EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"folder"});
        EXPECT_EQ(test::ReadFile(dir.File("folder/inside")), "old");
    }
}

}  // namespace
}  // namespace kirobu

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/DataPaths.h"

namespace kirobu {
namespace {

// A file system described by its files and its writable directories, without links.
LayoutProbe FakeProbe(std::set<std::string> files, std::set<std::string> writableDirs) {
    // The sets are captured by value because the returned probe outlives the parameters. Lookups
    // compare plain text, so a table row must spell a path exactly as the resolver asks for it,
    // trailing slash included.
    return {[files](const std::string& path) { return files.count(path) > 0; },
            [writableDirs](const std::string& dir) { return writableDirs.count(dir) > 0; },
            [](const std::string& a, const std::string& b) { return a == b; }};
}

// One row gives a fake file system, an environment and the paths they must resolve to. The
// expected values are in the order program, read-only, helper and user directory, the portable
// flag, then the configuration directory.
struct LayoutCase {
    const char* name;
    std::string programDir;
    std::set<std::string> files;
    std::set<std::string> writableDirs;
    DataEnvironment env;
    DataPaths expected;
};

// What separates the layouts is 総格.txt beside the program: with it the read-only files stay there,
// without it they are looked for in ../share/kirobu/ and helpers in ../libexec/kirobu/. A writable
// program directory alone does not make an installation portable, as the row with the user's own
// prefix shows.
TEST(DataPaths, ResolvesBothLayouts) {
    // The fields are the XDG data directory, HOME and the XDG configuration directory; an empty
    // XDG field selects the default below HOME.
    const DataEnvironment home{"", "/home/hana", ""};
    const LayoutCase cases[] = {
        {"build tree: everything beside the program",
         "/src/build/default/bin/",
         {"/src/build/default/bin/総格.txt"},
         {"/src/build/default/bin/"},
         home,
         {"/src/build/default/bin/", "/src/build/default/bin/", "/src/build/default/bin/",
          "/src/build/default/bin/", true, "/src/build/default/bin/"}},
        {"self-contained but read-only: Name.txt goes to the user's directory",
         "/media/cd/kirobu/",
         {"/media/cd/kirobu/総格.txt"},
         {},
         home,
         {"/media/cd/kirobu/", "/media/cd/kirobu/", "/media/cd/kirobu/",
          "/home/hana/.local/share/kirobu/", false, "/home/hana/.config/kirobu/"}},
        {"installed under /usr",
         "/usr/bin/",
         {"/usr/share/kirobu/総格.txt"},
         {},
         home,
         {"/usr/bin/", "/usr/share/kirobu/", "/usr/libexec/kirobu/",
          "/home/hana/.local/share/kirobu/", false, "/home/hana/.config/kirobu/"}},
        {"installed in a prefix the user owns: still not beside the program",
         "/home/hana/opt/bin/",
         {},
         {"/home/hana/opt/bin/"},
         home,
         {"/home/hana/opt/bin/", "/home/hana/opt/share/kirobu/", "/home/hana/opt/libexec/kirobu/",
          "/home/hana/.local/share/kirobu/", false, "/home/hana/.config/kirobu/"}},
        {"installed into the user's ~/.local: Name.txt in a folder no installation writes",
         "/home/hana/.local/bin/",
         {"/home/hana/.local/share/kirobu/総格.txt"},
         {"/home/hana/.local/bin/"},
         home,
         {"/home/hana/.local/bin/", "/home/hana/.local/share/kirobu/",
          "/home/hana/.local/libexec/kirobu/", "/home/hana/.local/share/kirobu/userdata/", false,
          "/home/hana/.config/kirobu/"}},
        {"installed into ~/.local over an older version's Name.txt: that one stays in use",
         "/home/hana/.local/bin/",
         {"/home/hana/.local/share/kirobu/総格.txt", "/home/hana/.local/share/kirobu/Name.txt"},
         {"/home/hana/.local/bin/"},
         home,
         {"/home/hana/.local/bin/", "/home/hana/.local/share/kirobu/",
          "/home/hana/.local/libexec/kirobu/", "/home/hana/.local/share/kirobu/", false,
          "/home/hana/.config/kirobu/"}},
        {"directory given without its slash, XDG directories set",
         "/usr/local/bin",
         {},
         {},
         {"/data/hana/", "/home/hana", "/conf/hana"},
         {"/usr/local/bin/", "/usr/local/share/kirobu/", "/usr/local/libexec/kirobu/",
          "/data/hana/kirobu/", false, "/conf/hana/kirobu/"}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LayoutProbe probe = FakeProbe(c.files, c.writableDirs);
        // In the two ~/.local rows the default user directory is also the read-only one. The user
        // directory then moves down to userdata/, unless a Name.txt already lies in the shared
        // folder.
        const DataPaths paths = ResolveDataPaths(c.programDir, c.env, probe);
        EXPECT_EQ(paths.programDir, c.expected.programDir);
        // A helper program finds the programs' directory, and so the same files, from its own.
        EXPECT_EQ(ProgramDirOfHelper(paths.helperDir, probe), paths.programDir);
        EXPECT_EQ(paths.readOnlyDir, c.expected.readOnlyDir);
        EXPECT_EQ(paths.helperDir, c.expected.helperDir);
        EXPECT_EQ(paths.userDir, c.expected.userDir);
        EXPECT_EQ(paths.portable, c.expected.portable);
        EXPECT_EQ(paths.configDir, c.expected.configDir);
    }
}

// A relative XDG path is treated as if it were unset, and with neither variable known the result
// is empty, not a path relative to the working directory.
TEST(DataPaths, UserDataDirFollowsTheBaseDirectoryRules) {
    const struct {
        const char* name;
        DataEnvironment env;
        std::string expected;
    } cases[] = {
        {"default below HOME", {"", "/home/hana", ""}, "/home/hana/.local/share/kirobu/"},
        {"HOME with a trailing slash", {"", "/home/hana/", ""}, "/home/hana/.local/share/kirobu/"},
        {"absolute XDG_DATA_HOME wins", {"/xdg", "/home/hana", ""}, "/xdg/kirobu/"},
        {"relative XDG_DATA_HOME is ignored",
         {"xdg", "/home/hana", ""},
         "/home/hana/.local/share/kirobu/"},
        {"nothing known", {"", "", ""}, ""},
        {"only XDG_DATA_HOME", {"/xdg/", "", ""}, "/xdg/kirobu/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UserDataDir(c.env), c.expected);
        // The configuration directory follows the same rules with its own variable.
        const DataEnvironment config{"", c.env.home, c.env.xdgDataHome};
        // The expected text is derived from the data row: "/home/hana/.local/share/kirobu/"
        // becomes "/home/hana/.config/kirobu/", where 13 is the length of ".local/share/". Rows
        // such as "/xdg/kirobu/" lack that part and stay as they are, and so does the empty one.
        std::string expected = c.expected;
        if (const auto at = expected.find(".local/share/"); at != std::string::npos) {
            expected.replace(at, 13, ".config/");
        }
        EXPECT_EQ(UserConfigDir(config), expected);
    }
}

// Gives each test an empty real directory, because modes, links and errno values cannot be checked
// with the fake probe.
class PrivateDirectories : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        root_ = std::filesystem::path(KIROBU_TEST_BINARY_DIR) /
                ("datapaths-" + std::to_string(getpid()));
        // A run that was stopped before TearDown may have left a directory under the same process
        // id.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Uses EXPECT because a fatal ASSERT needs a function returning void. If stat fails, the
    // zeroed structure yields mode 0.
    static mode_t Mode(const std::filesystem::path& path) {
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
        // The mask drops the file type bits and keeps the permissions with the set-id and sticky
        // bits.
        return status.st_mode & 07777;
    }

    std::filesystem::path root_;
};

TEST_F(PrivateDirectories, CreatesEveryMissingLevelPrivateAndLeavesExistingOnes) {
    // Set explicitly so that the mode does not depend on the umask and differs from the 0700 of
    // the new levels.
    std::filesystem::permissions(root_, std::filesystem::perms(0755));
    const std::filesystem::path target = root_ / ".local" / "share" / "kirobu";
    ASSERT_EQ(CreatePrivateDirectories(target.string() + "/"), 0);
    EXPECT_EQ(Mode(root_ / ".local"), 0700u);
    EXPECT_EQ(Mode(root_ / ".local" / "share"), 0700u);
    EXPECT_EQ(Mode(target), 0700u);
    EXPECT_EQ(Mode(root_), 0755u);

    // A second call on an existing directory succeeds without tightening the mode its owner chose.
    std::filesystem::permissions(target, std::filesystem::perms(0750));
    EXPECT_EQ(CreatePrivateDirectories(target.string()), 0);
    EXPECT_EQ(Mode(target), 0750u);
}

TEST_F(PrivateDirectories, AFileInThePathIsReported) {
    // First the file stands in the middle of the path, then at its end. Both must give ENOTDIR,
    // although mkdir itself reports EEXIST for an existing file at the end.
    std::ofstream(root_ / "share").put('x');
    EXPECT_EQ(CreatePrivateDirectories((root_ / "share" / "kirobu").string()), ENOTDIR);
    std::ofstream(root_ / "kirobu").put('x');
    EXPECT_EQ(CreatePrivateDirectories((root_ / "kirobu").string()), ENOTDIR);
}

TEST_F(PrivateDirectories, AnUnwritableParentIsReported) {
    // Permission bits do not hold root back, so EACCES could not occur.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any directory";
    std::filesystem::permissions(root_, std::filesystem::perms(0500));
    EXPECT_EQ(CreatePrivateDirectories((root_ / "kirobu").string()), EACCES);
    // Write permission returns so that TearDown can delete whatever the directory holds. The check
    // above is an EXPECT, so this line runs even when it fails.
    std::filesystem::permissions(root_, std::filesystem::perms(0700));
}

TEST_F(PrivateDirectories, OneDirectoryIsRecognisedThroughALink) {
    std::filesystem::create_directories(root_ / "home" / "share" / "kirobu");
    std::filesystem::create_directories(root_ / "other");
    std::filesystem::create_directory_symlink(root_ / "home", root_ / "linked-home");
    const LayoutProbe probe = SystemLayoutProbe();
    const std::string installed = (root_ / "home" / "share" / "kirobu").string() + "/";
    // The two paths differ as text and meet only when the link is followed.
    EXPECT_TRUE(probe.isSameDir((root_ / "linked-home/share/kirobu").string(), installed));
    EXPECT_TRUE(probe.isSameDir(installed + "../kirobu", installed));
    EXPECT_FALSE(probe.isSameDir((root_ / "other").string(), installed));
    // Neither path exists, so there is no directory to compare; the same name with and without its
    // slash still counts as equal.
    EXPECT_TRUE(probe.isSameDir((root_ / "absent").string(), (root_ / "absent/").string()));
    EXPECT_FALSE(probe.isSameDir((root_ / "absent").string(), installed));
}

// Uses the real file system, so the program directory must hold the data files and be writable
// when the test runs. The home directory does not exist, so a result below it would show that the
// wrong layout was chosen.
TEST(DataPaths, TheBuildTreeIsSelfContained) {
    const std::string programDir = std::string(KIROBU_PROGRAM_DIR) + "/";
    const DataPaths paths =
        ResolveDataPaths(programDir, {"", "/nonexistent-home", ""}, SystemLayoutProbe());
    EXPECT_EQ(paths.readOnlyDir, programDir);
    EXPECT_EQ(paths.userDir, programDir);
    EXPECT_TRUE(paths.portable);
    // A directory must not pass as a file, or a folder named like a data file could decide the
    // layout.
    EXPECT_FALSE(SystemLayoutProbe().isFile(programDir));
}

}  // namespace
}  // namespace kirobu

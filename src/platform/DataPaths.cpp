// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataPaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/AppPath.h"

namespace kirobu {
namespace {

// From the programs' directory of an installation to its read-only files and its helper
// programs, as the install rules lay them out.
constexpr const char* kInstalledDataFromBin = KIROBU_INSTALLED_DATA_FROM_BIN;
constexpr const char* kInstalledHelperFromBin = KIROBU_INSTALLED_HELPER_FROM_BIN;
constexpr const char* kInstalledBinFromHelper = KIROBU_INSTALLED_BIN_FROM_HELPER;

// The path is worked out as text alone, so neither directory has to exist and no symbolic link is
// resolved. With "../share/x" below "/opt/k/bin/" the result is "/opt/k/share/x/".
std::string Below(const std::string& programDir, const char* relative) {
    const std::filesystem::path joined = std::filesystem::path(programDir) / relative;
    return WithTrailingSlash(joined.lexically_normal().string());
}

// Unset and set-but-empty variables both come back as an empty string, so callers need only one
// test.
std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an account entry gives a return of 0 with found left null, so the return
    // value alone is not enough.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return {};
    }
    // pw_dir points into buffer, so it has to be copied into the returned string before buffer is
    // destroyed.
    return found->pw_dir;
}

int MakeOneDirectory(const std::string& dir) {
    // Creating first and asking afterwards leaves no gap in which another process could make the
    // directory and turn that into a failure.
    if (mkdir(dir.c_str(), 0700) == 0) return 0;
    const int error = errno;
    struct stat status {};
    if (error == EEXIST) {
        // stat follows links, so a symbolic link to a directory counts as a directory here.
        if (stat(dir.c_str(), &status) != 0) return errno;
        return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    }
    return error;
}

// The user's data directory kept apart from the read-only one it would otherwise be.
std::string ApartFromInstalledFiles(const std::string& userDir, const std::string& readOnlyDir,
                                    const LayoutProbe& probe) {
    // An empty userDir has to stay empty: adding the subfolder to it would give a path relative to
    // the working directory.
    if (userDir.empty() || !probe.isSameDir(userDir, readOnlyDir)) return userDir;
    if (probe.isFile(userDir + kUserDatabaseFile)) return userDir;
    return userDir + kSeparateUserSubdir;
}

}  // namespace

DataPaths InOneDirectory(const std::string& dir) {
    const std::string withSlash = WithTrailingSlash(dir);
    // The values follow the declaration order of DataPaths, with portable before configDir, so
    // reordering its members changes what this line means.
    return {withSlash, withSlash, withSlash, withSlash, true, withSlash};
}

std::string UserDataDir(const DataEnvironment& env) {
    // A relative $XDG_DATA_HOME is invalid and ignored, as the base directory rules ask.
    if (!env.xdgDataHome.empty() && env.xdgDataHome.front() == '/') {
        return WithTrailingSlash(env.xdgDataHome) + "kirobu/";
    }
    if (env.home.empty()) return {};
    return WithTrailingSlash(env.home) + ".local/share/kirobu/";
}

std::string UserConfigDir(const DataEnvironment& env) {
    if (!env.xdgConfigHome.empty() && env.xdgConfigHome.front() == '/') {
        return WithTrailingSlash(env.xdgConfigHome) + "kirobu/";
    }
    if (env.home.empty()) return {};
    return WithTrailingSlash(env.home) + ".config/kirobu/";
}

DataPaths ResolveDataPaths(const std::string& programDir, const DataEnvironment& env,
                           const LayoutProbe& probe) {
    DataPaths paths;
    paths.programDir = WithTrailingSlash(programDir);
    if (probe.isFile(paths.programDir + kLayoutMarkerFile)) {
        paths.readOnlyDir = paths.programDir;
        paths.helperDir = paths.programDir;
        // A marked directory that is not writable still supplies the read-only files and the
        // helper, but the user's files then go to the home or XDG directories.
        paths.portable = probe.isWritableDir(paths.programDir);
    } else {
        paths.readOnlyDir = Below(paths.programDir, kInstalledDataFromBin);
        paths.helperDir = Below(paths.programDir, kInstalledHelperFromBin);
    }
    // This needs readOnlyDir, so it has to come after the layout is chosen above.
    paths.userDir = paths.portable
                        ? paths.programDir
                        : ApartFromInstalledFiles(UserDataDir(env), paths.readOnlyDir, probe);
    paths.configDir = paths.portable ? paths.programDir : UserConfigDir(env);
    return paths;
}

// Asks the same marker question as ResolveDataPaths, from the helper's side, so the two have to
// change together.
std::string ProgramDirOfHelper(const std::string& helperDir, const LayoutProbe& probe) {
    const std::string dir = WithTrailingSlash(helperDir);
    if (probe.isFile(dir + kLayoutMarkerFile)) return dir;
    return Below(dir, kInstalledBinFromHelper);
}

LayoutProbe SystemLayoutProbe() {
    return {
        [](const std::string& path) {
            struct stat status {};
            return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
        },
        [](const std::string& dir) {
            struct stat status {};
            // Creating a file in a directory takes search permission as well as write permission,
            // hence both bits.
            return stat(dir.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
                   access(dir.c_str(), W_OK | X_OK) == 0;
        },
        [](const std::string& a, const std::string& b) {
            struct stat statusA {};
            struct stat statusB {};
            if (stat(a.c_str(), &statusA) == 0 && stat(b.c_str(), &statusB) == 0) {
                return statusA.st_dev == statusB.st_dev && statusA.st_ino == statusB.st_ino;
            }
            // Reached when either path cannot be examined, for example a user directory not
            // created yet. The slash is added to both because "/a/b" and "/a/b/" compare as
            // different paths.
            return std::filesystem::path(WithTrailingSlash(a)).lexically_normal() ==
                   std::filesystem::path(WithTrailingSlash(b)).lexically_normal();
        },
    };
}

DataEnvironment ProcessDataEnvironment() {
    DataEnvironment env;
    env.xdgDataHome = EnvironmentText("XDG_DATA_HOME");
    env.xdgConfigHome = EnvironmentText("XDG_CONFIG_HOME");
    env.home = EnvironmentText("HOME");
    if (env.home.empty()) env.home = AccountHome();
    return env;
}

int CreatePrivateDirectories(const std::string& dir) {
    const std::filesystem::path target = std::filesystem::path(dir).lexically_normal();
    std::filesystem::path partial;
    // For "/home/u/" the parts are "/", "home", "u" and an empty one for the final slash, so
    // partial grows from the top down and each parent exists before its child. An empty dir has no
    // parts and returns 0 with nothing created.
    for (const std::filesystem::path& part : target) {
        partial /= part;
        if (part.empty() || part == "/") continue;
        // Directories made before a failing step are left in place.
        if (const int error = MakeOneDirectory(partial.string()); error != 0) return error;
    }
    return 0;
}

}  // namespace kirobu

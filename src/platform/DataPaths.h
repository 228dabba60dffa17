// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace kirobu {

// Where the program's files are. Every directory ends in "/".
//
// Two layouts share one rule. A directory that holds the reading files beside the program (the
// build tree, or a copy of it) is self-contained: the read-only files and the help viewer are
// there, and so is Name.txt when the directory is writable. Otherwise the program is installed
// under a prefix: bin/ for the programs, share/kirobu/ for the read-only files,
// libexec/kirobu/ for the help viewer, all found relative to the program so that a moved prefix
// still works, and Name.txt in the user's data directory. When an installation's share/kirobu/
// is that directory (PREFIX=~/.local), Name.txt goes to a folder of its own below it that no
// installation writes, unless an older version's Name.txt is already there: that one stays in use.
struct DataPaths {
    std::string programDir;   // the executable's directory
    std::string readOnlyDir;  // the reading files, Kirobu.hlp, the dictionaries
    std::string helperDir;    // kirobu-help
    std::string userDir;      // Name.txt and Eman.txt; empty when no home directory is known
    bool portable = false;    // userDir is programDir
    // The user's own versions of read-only files (the avoid list of names): programDir when
    // portable, else the XDG configuration directory; empty when no home directory is known.
    std::string configDir;
};

struct DataEnvironment {
    std::string xdgDataHome;    // $XDG_DATA_HOME; empty when unset
    std::string home;           // $HOME, else the home directory of the user's account
    std::string xdgConfigHome;  // $XDG_CONFIG_HOME; empty when unset
};

// The questions the rule asks of the file system, replaceable in tests.
struct LayoutProbe {
    std::function<bool(const std::string& path)> isFile;
    std::function<bool(const std::string& dir)> isWritableDir;
    std::function<bool(const std::string& a, const std::string& b)> isSameDir;
};

// The file whose presence beside the program marks the self-contained layout.
inline constexpr const char* kLayoutMarkerFile = "総格.txt";
// The user's database, and the folder that keeps it apart from installed files sharing its place.
inline constexpr const char* kUserDatabaseFile = "Name.txt";
inline constexpr const char* kSeparateUserSubdir = "userdata/";

// The directories for a program in programDir (ending in "/").
DataPaths ResolveDataPaths(const std::string& programDir, const DataEnvironment& env,
                           const LayoutProbe& probe);

// The programs' directory seen from a helper program's directory (ending in "/"): the same
// directory in the self-contained layout, else the installation's bin/.
std::string ProgramDirOfHelper(const std::string& helperDir, const LayoutProbe& probe);
// Kirobu's configuration directory: $XDG_CONFIG_HOME/kirobu/ when that is an absolute path, else
// $HOME/.config/kirobu/; empty when neither is known.
std::string UserConfigDir(const DataEnvironment& env);

// Every file in dir, as --data-dir asks for and as tests lay out a program directory.
DataPaths InOneDirectory(const std::string& dir);

// The user's data directory for Kirobu: $XDG_DATA_HOME/kirobu/ when that is an absolute path,
// else $HOME/.local/share/kirobu/; empty when neither is known.
std::string UserDataDir(const DataEnvironment& env);

// The real file system: a regular file, a directory this process may write into, and two paths
// naming one directory (the same inode, else the same path).
LayoutProbe SystemLayoutProbe();

// The environment of this process, for main() only.
DataEnvironment ProcessDataEnvironment();

// Creates dir and every missing directory above it with mode 0700, so that a new user's data is
// private from the start; existing directories are left as they are. Returns 0 or the errno of
// the step that failed (ENOTDIR when a part of the path is a file).
int CreatePrivateDirectories(const std::string& dir);

}  // namespace kirobu

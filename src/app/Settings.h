// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "strokes/CountingSchool.h"

namespace kirobu {

// The user's settings, kept with QSettings in the user's configuration directory.
struct SettingsWrite {
    bool ok = true;
    QString path;  // the settings file, for the message when !ok
};

// Whether the stroke auto-fill counts characters beyond the table (default: yes).
bool LoadFillBeyondTable();
SettingsWrite SaveFillBeyondTable(bool on);

// How the stroke auto-fill and the report count strokes (default: kDefaultCountingSchool).
CountingSchool LoadCountingSchool();
SettingsWrite SaveCountingSchool(CountingSchool school);

// Whether report windows show the name diagram above the text (default: yes).
bool LoadShowDiagram();
SettingsWrite SaveShowDiagram(bool on);

}  // namespace kirobu

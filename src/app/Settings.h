// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Status.h"
#include "strokes/CountingSchool.h"

namespace kirobu {

// The user's settings, kept with QSettings in the user's configuration directory. A save that
// fails gives the message the window shows: what happens next time and the settings file.

// The stroke settings, read together at start-up: whether the stroke auto-fill counts
// characters beyond the table (default: yes), and how the auto-fill and the report count
// strokes (default: kDefaultCountingSchool).
struct StrokeSettings {
    bool fillBeyondTable = true;
    CountingSchool school = kDefaultCountingSchool;
};
StrokeSettings LoadStrokeSettings();
Status SaveFillBeyondTable(bool on);
Status SaveCountingSchool(CountingSchool school);

// Whether report windows show the name diagram above the text (default: yes).
bool LoadShowDiagram();
Status SaveShowDiagram(bool on);

}  // namespace kirobu

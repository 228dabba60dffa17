// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kirobu {

// Makes Qt's own texts Japanese (the text boxes' context menus, the file and print dialogs and
// their questions) by loading Qt's Japanese translations from Qt's translations directory, and
// makes Japanese the default locale for number and date formats. The few print- and file-dialog
// texts Qt's catalogue lacks come from QtJapaneseSupplement. Call it once the application object
// exists; a second call changes nothing. Returns false when Qt's translations are not installed;
// the texts then stay English, but for the supplement's.
bool UseJapaneseUi();

}  // namespace kirobu

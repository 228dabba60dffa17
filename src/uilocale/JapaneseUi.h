// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kirobu {

// Makes Qt's own texts Japanese (the text boxes' context menus, the file and print dialogs and
// their questions) by loading Qt's Japanese translations from Qt's translations directory, and
// makes Japanese the default locale for number and date formats. Call it once the application
// object exists; a second call changes nothing. Returns false when the translations are not
// installed; the texts then stay English.
bool UseJapaneseUi();

}  // namespace kirobu

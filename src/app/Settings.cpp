#include "app/Settings.h"

#include <QSettings>

namespace kirobu {
namespace {

const QString kOrganization = QStringLiteral("kirobu");
const QString kApplication = QStringLiteral("kirobu");
const QString kFillBeyondTableKey = QStringLiteral("strokes/fillBeyondTable");

}  // namespace

bool LoadFillBeyondTable() {
    const QSettings settings(QSettings::UserScope, kOrganization, kApplication);
    return settings.value(kFillBeyondTableKey, true).toBool();
}

SettingsWrite SaveFillBeyondTable(bool on) {
    QSettings settings(QSettings::UserScope, kOrganization, kApplication);
    settings.setValue(kFillBeyondTableKey, on);
    settings.sync();
    return {settings.status() == QSettings::NoError, settings.fileName()};
}

}  // namespace kirobu

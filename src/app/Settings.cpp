#include "app/Settings.h"

#include <QSettings>

namespace kirobu {
namespace {

const QString kOrganization = QStringLiteral("kirobu");
const QString kApplication = QStringLiteral("kirobu");
const QString kFillBeyondTableKey = QStringLiteral("strokes/fillBeyondTable");
const QString kShowDiagramKey = QStringLiteral("report/showDiagram");

bool Load(const QString& key, bool byDefault) {
    const QSettings settings(QSettings::UserScope, kOrganization, kApplication);
    return settings.value(key, byDefault).toBool();
}

SettingsWrite Save(const QString& key, bool on) {
    QSettings settings(QSettings::UserScope, kOrganization, kApplication);
    settings.setValue(key, on);
    settings.sync();
    return {settings.status() == QSettings::NoError, settings.fileName()};
}

}  // namespace

bool LoadFillBeyondTable() {
    return Load(kFillBeyondTableKey, true);
}

SettingsWrite SaveFillBeyondTable(bool on) {
    return Save(kFillBeyondTableKey, on);
}

bool LoadShowDiagram() {
    return Load(kShowDiagramKey, true);
}

SettingsWrite SaveShowDiagram(bool on) {
    return Save(kShowDiagramKey, on);
}

}  // namespace kirobu

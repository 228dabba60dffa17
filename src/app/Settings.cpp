// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"

#include <QSettings>

namespace kirobu {
namespace {

const QString kOrganization = QStringLiteral("kirobu");
const QString kApplication = QStringLiteral("kirobu");
const QString kFillBeyondTableKey = QStringLiteral("strokes/fillBeyondTable");
const QString kShowDiagramKey = QStringLiteral("report/showDiagram");
const QString kCountingSchoolKey = QStringLiteral("strokes/countingSchool");

bool Load(const QString& key, bool byDefault) {
    const QSettings settings(QSettings::UserScope, kOrganization, kApplication);
    return settings.value(key, byDefault).toBool();
}

SettingsWrite Save(const QString& key, const QVariant& value) {
    QSettings settings(QSettings::UserScope, kOrganization, kApplication);
    settings.setValue(key, value);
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

CountingSchool LoadCountingSchool() {
    const QSettings settings(QSettings::UserScope, kOrganization, kApplication);
    const std::string token = settings.value(kCountingSchoolKey).toString().toStdString();
    return ParseCountingSchool(token).value_or(kDefaultCountingSchool);
}

SettingsWrite SaveCountingSchool(CountingSchool school) {
    return Save(kCountingSchoolKey, QString::fromUtf8(CountingSchoolToken(school)));
}

bool LoadShowDiagram() {
    return Load(kShowDiagramKey, true);
}

SettingsWrite SaveShowDiagram(bool on) {
    return Save(kShowDiagramKey, on);
}

}  // namespace kirobu

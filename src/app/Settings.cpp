// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"

#include <QSettings>

namespace kirobu {
namespace {

// Loads and saves single settings through QSettings. Each call opens its own object on the same
// user-scope store, so no value is cached here. Loads fall back to a default when a key is
// missing, while saves share one helper that turns a QSettings error into a Status with text for
// the user.
const QString kOrganization = QStringLiteral("kirobu");
const QString kApplication = QStringLiteral("kirobu");
// The keys are part of the stored format: after a rename, the value saved under the old key is no
// longer found.
const QString kFillBeyondTableKey = QStringLiteral("strokes/fillBeyondTable");
const QString kShowDiagramKey = QStringLiteral("report/showDiagram");
const QString kCountingSchoolKey = QStringLiteral("strokes/countingSchool");

bool Load(const QString& key, bool byDefault) {
    const QSettings settings(QSettings::UserScope, kOrganization, kApplication);
    return settings.value(key, byDefault).toBool();
}

// What a failed save means for the user: the main window's settings come back at the next
// start, the diagram's at the next report window.
const QString kUntilNextStart = QStringLiteral("次に起動したときは前の設定に戻ります。");
const QString kUntilNextReport =
    QStringLiteral("次に開く占いの結果のウィンドウでは前の設定に戻ります。");

// QSettings tells no errno, so the failure carries none.
Status Save(const QString& key, const QVariant& value, const QString& consequence) {
    QSettings settings(QSettings::UserScope, kOrganization, kApplication);
    settings.setValue(key, value);
    // setValue changes only memory; sync writes now, so that status() can report a failed write.
    settings.sync();
    if (settings.status() == QSettings::NoError) return Status::Ok();
    return Status::Fail(QStringLiteral("設定を保存できませんでした。%1\nファイル: %2")
                            .arg(consequence, settings.fileName())
                            .toStdString());
}

}  // namespace

StrokeSettings LoadStrokeSettings() {
    const QSettings settings(QSettings::UserScope, kOrganization, kApplication);
    StrokeSettings loaded;
    // The struct's own initial value serves as the default, which keeps it in one place.
    loaded.fillBeyondTable = settings.value(kFillBeyondTableKey, loaded.fillBeyondTable).toBool();
    const std::string token = settings.value(kCountingSchoolKey).toString().toStdString();
    // A token ParseCountingSchool gives no value for leaves the default school.
    loaded.school = ParseCountingSchool(token).value_or(loaded.school);
    return loaded;
}

Status SaveFillBeyondTable(bool on) {
    return Save(kFillBeyondTableKey, on, kUntilNextStart);
}

Status SaveCountingSchool(CountingSchool school) {
    // Stored as a token, not as the enum's number, so it must be one ParseCountingSchool reads
    // back.
    return Save(kCountingSchoolKey, QString::fromUtf8(CountingSchoolToken(school)),
                kUntilNextStart);
}

bool LoadShowDiagram() {
    return Load(kShowDiagramKey, true);
}

Status SaveShowDiagram(bool on) {
    return Save(kShowDiagramKey, on, kUntilNextReport);
}

}  // namespace kirobu

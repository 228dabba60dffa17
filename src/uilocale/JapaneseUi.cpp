// SPDX-License-Identifier: GPL-3.0-or-later
#include "uilocale/JapaneseUi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "uilocale/QtJapaneseSupplement.h"

namespace kirobu {
namespace {

const QString kTranslatorName = QStringLiteral("kirobuQtJapanese");
const QString kSupplementName = QStringLiteral("kirobuQtJapaneseSupplement");

}  // namespace

bool UseJapaneseUi() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return false;
    }
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    if (app->findChild<QTranslator*>(kSupplementName, Qt::FindDirectChildrenOnly)) {
        return app->findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly);
    }
    auto* translator = new QTranslator(app);
    translator->setObjectName(kTranslatorName);
    // qt_ja is the catalogue that pulls in qtbase_ja and the other modules' translations.
    const bool loaded = translator->load(japanese, QStringLiteral("qt"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
    // Installed last, so asked first; it answers only what the catalogue lacks.
    auto* supplement = new QtJapaneseSupplement(app);
    supplement->setObjectName(kSupplementName);
    QCoreApplication::installTranslator(supplement);
    return loaded;
}

}  // namespace kirobu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "uilocale/JapaneseUi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kirobu {
namespace {

const QString kTranslatorName = QStringLiteral("kirobuQtJapanese");

}  // namespace

bool UseJapaneseUi() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        return false;
    }
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    if (app->findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly)) {
        return true;
    }
    auto* translator = new QTranslator(app);
    translator->setObjectName(kTranslatorName);
    // qt_ja is the catalogue that pulls in qtbase_ja and the other modules' translations.
    if (!translator->load(japanese, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace kirobu

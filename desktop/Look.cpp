// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"

#include "Fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace mokupita {

void prepareLook()
{
    // Qt's own words (the save dialog, its questions) in Japanese, as the
    // rest of the program speaks. The translator lives as long as the
    // application object that owns it.
    auto* qtWords = new QTranslator(QCoreApplication::instance());
    if (qtWords->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtWords);
    installFontSubstitutions();
    QApplication::setFont(pixelFont(kPGothic, 12));
}

}  // namespace mokupita

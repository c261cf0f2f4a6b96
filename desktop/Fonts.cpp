// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QStringList>

namespace mokupita {

void installFontSubstitutions()
{
    // IPAPGothic is proportional, IPAGothic fixed pitch: the results report
    // relies on the fixed one to line its columns up.
    QFont::insertSubstitutions(kPGothic, QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(kUIGothic, QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(kGothic, QStringList{QStringLiteral("IPAGothic")});
}

QFont pixelFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (family == kGothic)
        font.setStyleHint(QFont::TypeWriter);
    return font;
}

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window faces are named after the Japanese desktop's faces; start-up maps
// each of them onto an installed IPA face of the same kind.
#include <QFont>
#include <QString>

namespace mokupita {

inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");  // proportional
inline const QString kUIGothic = QStringLiteral("MS UI Gothic");    // proportional
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");     // fixed pitch

// Maps the three faces onto the IPA faces. Call once, before any window exists.
void installFontSubstitutions();

// A font of the given face with characters of the given height in pixels.
QFont pixelFont(const QString& family, int pixelSize, bool bold = false);

}  // namespace mokupita

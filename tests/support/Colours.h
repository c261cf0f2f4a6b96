// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the verdict pictures as a test tells them apart, in the
// decoded picture and on the dialog alike.
#include <QColor>

namespace mokupita {

// The right answer's ring.
inline bool isRed(QColor c)
{
    return c.red() >= 150 && c.green() <= 90 && c.blue() <= 90;
}

// The ring's ground.
inline bool isWhite(QColor c)
{
    return c.red() >= 248 && c.green() >= 248 && c.blue() >= 248;
}

// The wrong answer's cross.
inline bool isBlue(QColor c)
{
    return c.blue() >= 150 && c.red() <= 90 && c.green() <= 120;
}

// The cross's ground: light, with a cool tint; a dialog's own grey fails the
// tint.
inline bool isPale(QColor c)
{
    return c.red() >= 220 && c.green() >= 220 && c.blue() >= 240 && c.blue() - c.red() >= 6;
}

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen readers ask for a window's parts by number, and a scroll area's
// parts change while they ask: its scroll bars come and go as the window's
// contents grow and shrink. Qt 6.4's own interface for a scroll area hands
// out whatever lies past the end of its list for a number asked a moment too
// late, and the program falls over. Installed once after the application is
// made, installScrollAreaAccessible gives a ReadableScrollArea and a chart's
// view (QChartView) the plain widget interface instead, which answers such a
// number with nothing. Qt asks the factories for the most derived class
// first, and its own knows QScrollArea: hence a class of our own.
#include <QScrollArea>

namespace mokupita {

class ReadableScrollArea : public QScrollArea {
    Q_OBJECT

public:
    using QScrollArea::QScrollArea;
};

void installScrollAreaAccessible();

}  // namespace mokupita

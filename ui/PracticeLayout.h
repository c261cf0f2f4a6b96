// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice window's controls as the designer laid them out: where each
// stands, its face and colour, its design id (its objectName) and the order
// Tab takes through them, and when each face is loaded. The window holds one
// of these and handles the events; this only builds and sizes. Like a form
// that Qt Designer generates, it brings the headers of its controls' types.
#include "EntryEdit.h"
#include "NumberDisplay.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace mokupita {

struct PracticeLayout {
    // Builds every control on `window` and gives the window its title, font
    // and fixed size. The faces follow as late as each is first needed, once
    // each: the labels are sized to their text when the window is first
    // exposed, the number fields' faces narrowed to their widest text before
    // the first text or cursor is drawn in any of them (and loaded, not yet
    // handed over, right after the window's first picture).
    void setUp(QWidget& window);

    QFrame* panel = nullptr;
    NumberField* dividendField = nullptr;
    QLabel* divideSign = nullptr;
    NumberField* divisorField = nullptr;
    QLabel* equalsSign = nullptr;
    EntryEdit* quotientEdit = nullptr;
    QLabel* remainderWord = nullptr;
    EntryEdit* remainderEdit = nullptr;
    QGroupBox* tallyBox = nullptr;
    QLabel* problemCountCaption = nullptr;
    NumberLabel* problemCountLabel = nullptr;
    QLabel* rightCountCaption = nullptr;
    NumberLabel* rightCountLabel = nullptr;
    QFrame* buttonPanel = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* checkButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* startOverButton = nullptr;
    QPushButton* resultsButton = nullptr;
    QPushButton* quitButton = nullptr;
};

// Sizes a label of the layout to its text again, its design size the least
// it takes: a tally, once it shows its new number.
void refitLabel(QLabel* label);

}  // namespace mokupita

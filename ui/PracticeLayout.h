// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice window's controls as the designer laid them out: where each
// stands, its face and colour, its design id (its objectName) and the order
// Tab takes through them. The window holds one of these and handles the
// events; this only builds and sizes.
class EntryEdit;
class NumberField;
class NumberLabel;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

struct PracticeLayout {
    // Builds every control on `window` and gives the window its title, font
    // and fixed size.
    void setUp(QWidget& window);
    // Sizes the labels to their text; the window does it once, when it is
    // first exposed, since it loads the labels' faces.
    void fitLabelsToFaces();
    // Narrows the number fields' faces to their widest text; the window does
    // it once, before the first text or cursor is drawn in any of them.
    void fitFieldsToFaces();
    // Loads the narrowed faces without handing them to the fields yet.
    void loadFieldFaces() const;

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

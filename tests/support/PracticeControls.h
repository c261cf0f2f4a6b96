// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice window's controls as a test reaches them: each found by its
// design id, the objectName it keeps, under the name the window gives it.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace mokupita {

struct PracticeControls {
    // Fails (qFatal) when the window lacks one of them.
    explicit PracticeControls(QWidget* practiceWindow);

    QWidget* window;
    QFrame* panel;                 // Panel1
    QLineEdit* dividendField;      // Edit1
    QLabel* divideSign;            // Label1
    QLineEdit* divisorField;       // Edit2
    QLabel* equalsSign;            // Label2
    QLineEdit* quotientEdit;       // Edit3
    QLabel* remainderWord;         // Label7
    QLineEdit* remainderEdit;      // Edit4
    QGroupBox* tallyBox;           // GroupBox1
    QLabel* problemCountCaption;   // Label3
    QLabel* problemCountLabel;     // Label5
    QLabel* rightCountCaption;     // Label4
    QLabel* rightCountLabel;       // Label6
    QFrame* buttonPanel;           // Panel2
    QPushButton* startButton;      // Button1
    QPushButton* checkButton;      // Button4
    QPushButton* saveButton;       // Button5
    QPushButton* startOverButton;  // Button3
    QPushButton* resultsButton;    // Button6
    QPushButton* quitButton;       // Button2
};

// The child of `window` with this design id, of type T; qFatal without one.
template <typename T>
T* control(const QWidget* window, const char* designId)
{
    T* found = window->findChild<T*>(QString::fromLatin1(designId));
    if (!found)
        qFatal("no control %s", designId);
    return found;
}

// The program's window of type T, shown or hidden; nullptr without one.
template <typename T>
T* topLevelWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* wanted = qobject_cast<T*>(window))
            return wanted;
    return nullptr;
}

}  // namespace mokupita

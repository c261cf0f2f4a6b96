// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeControls.h"

namespace mokupita {

PracticeControls::PracticeControls(QWidget* practiceWindow)
    : window(practiceWindow),
      panel(control<QFrame>(window, "Panel1")),
      dividendField(control<QLineEdit>(window, "Edit1")),
      divideSign(control<QLabel>(window, "Label1")),
      divisorField(control<QLineEdit>(window, "Edit2")),
      equalsSign(control<QLabel>(window, "Label2")),
      quotientEdit(control<QLineEdit>(window, "Edit3")),
      remainderWord(control<QLabel>(window, "Label7")),
      remainderEdit(control<QLineEdit>(window, "Edit4")),
      tallyBox(control<QGroupBox>(window, "GroupBox1")),
      problemCountCaption(control<QLabel>(window, "Label3")),
      problemCountLabel(control<QLabel>(window, "Label5")),
      rightCountCaption(control<QLabel>(window, "Label4")),
      rightCountLabel(control<QLabel>(window, "Label6")),
      buttonPanel(control<QFrame>(window, "Panel2")),
      startButton(control<QPushButton>(window, "Button1")),
      checkButton(control<QPushButton>(window, "Button4")),
      saveButton(control<QPushButton>(window, "Button5")),
      startOverButton(control<QPushButton>(window, "Button3")),
      resultsButton(control<QPushButton>(window, "Button6")),
      quitButton(control<QPushButton>(window, "Button2"))
{
}

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeControls.h"

PracticeControls::PracticeControls(QWidget* practiceWindow)
    : window(practiceWindow),
      panel(Control<QFrame>(window, "Panel1")),
      dividendField(Control<QLineEdit>(window, "Edit1")),
      divideSign(Control<QLabel>(window, "Label1")),
      divisorField(Control<QLineEdit>(window, "Edit2")),
      equalsSign(Control<QLabel>(window, "Label2")),
      quotientEdit(Control<QLineEdit>(window, "Edit3")),
      remainderWord(Control<QLabel>(window, "Label7")),
      remainderEdit(Control<QLineEdit>(window, "Edit4")),
      tallyBox(Control<QGroupBox>(window, "GroupBox1")),
      problemCountCaption(Control<QLabel>(window, "Label3")),
      problemCountLabel(Control<QLabel>(window, "Label5")),
      rightCountCaption(Control<QLabel>(window, "Label4")),
      rightCountLabel(Control<QLabel>(window, "Label6")),
      buttonPanel(Control<QFrame>(window, "Panel2")),
      startButton(Control<QPushButton>(window, "Button1")),
      checkButton(Control<QPushButton>(window, "Button4")),
      saveButton(Control<QPushButton>(window, "Button5")),
      startOverButton(Control<QPushButton>(window, "Button3")),
      resultsButton(Control<QPushButton>(window, "Button6")),
      quitButton(Control<QPushButton>(window, "Button2"))
{
}

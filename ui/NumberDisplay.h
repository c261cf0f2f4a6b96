// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls that show one whole number: the problem's two numbers and the
// two tallies. Their accessible name (setAccessibleName) says what they
// show; a screen reader reads each as that name followed by the number it
// shows ("もんだいすう 3", "わられるかず 23", "わられるかず" while it is empty),
// and is told whenever the number changes.
#include <QLabel>
#include <QLineEdit>

class QString;

namespace mokupita {

// A field that shows the dividend or the divisor: disabled, so that the pupil
// cannot type into it.
class NumberField : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberField(QWidget* parent);

    void showNumber(int number);
    void showNothing();

private:
    void showText(const QString& text);
};

// A label that shows a tally.
class NumberLabel : public QLabel {
    Q_OBJECT
public:
    NumberLabel(int number, QWidget* parent);

    void showNumber(int number);
};

// What a control named `what` that shows `shown` is read as.
QString readAsNumber(const QString& what, const QString& shown);

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberDisplay.h"

#include "Accessibility.h"

#include <QString>

namespace mokupita {

QString readAsNumber(const QString& what, const QString& shown)
{
    if (shown.isEmpty())
        return what;
    return what + QLatin1Char(' ') + shown;
}

NumberField::NumberField(QWidget* parent) : QLineEdit(parent)
{
    installAccessibleKinds();
    setEnabled(false);
}

void NumberField::showNumber(int number)
{
    showText(QString::number(number));
}

void NumberField::showNothing()
{
    showText(QString());
}

void NumberField::showText(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    announceNameChange(this);
}

NumberLabel::NumberLabel(int number, QWidget* parent) : QLabel(QString::number(number), parent)
{
    installAccessibleKinds();
}

void NumberLabel::showNumber(int number)
{
    const QString shown = QString::number(number);
    if (shown == text())
        return;
    setText(shown);
    announceNameChange(this);
}

}  // namespace mokupita

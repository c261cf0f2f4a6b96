// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberDisplay.h"

#include "Accessibility.h"

#include <QString>

QString ReadAsNumber(const QString& what, const QString& shown)
{
    if (shown.isEmpty())
        return what;
    return what + QLatin1Char(' ') + shown;
}

NumberField::NumberField(QWidget* parent) : QLineEdit(parent)
{
    InstallAccessibleKinds();
    setEnabled(false);
}

void NumberField::ShowNumber(int number)
{
    Show(QString::number(number));
}

void NumberField::ShowNothing()
{
    Show(QString());
}

void NumberField::Show(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    AnnounceNameChange(this);
}

NumberLabel::NumberLabel(int number, QWidget* parent) : QLabel(QString::number(number), parent)
{
    InstallAccessibleKinds();
}

void NumberLabel::ShowNumber(int number)
{
    const QString shown = QString::number(number);
    if (shown == text())
        return;
    setText(shown);
    AnnounceNameChange(this);
}

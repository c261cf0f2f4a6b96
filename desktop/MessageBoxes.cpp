// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxes.h"

#include "ScreenCentring.h"
#include "ShowModal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace mokupita {

QString titleFromProgramPath(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName().section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString appTitle()
{
    return titleFromProgramPath(QCoreApplication::applicationFilePath());
}

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, appTitle(), errorBoxText(message), QMessageBox::Ok, parent);
    centreOnScreenOf(box, parent);
    showModal(box);
}

void showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, appTitle(), text, QMessageBox::Ok, parent);
    centreOnScreenOf(box, parent);
    showModal(box);
}

}  // namespace mokupita

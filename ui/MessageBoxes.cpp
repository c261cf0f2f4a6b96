// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxes.h"

#include "DialogLook.h"
#include "ShowModal.h"
#include "Words.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

QString TitleFromProgramPath(const QString& programPath)
{
    const QString name = QFileInfo(programPath).fileName().section(QLatin1Char('.'), 0, 0);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString AppTitle()
{
    return TitleFromProgramPath(QCoreApplication::applicationFilePath());
}

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, AppTitle(), ErrorBoxText(message), QMessageBox::Ok, parent);
    CentreOnScreenOf(box, parent);
    ShowModal(box);
}

void ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok, parent);
    CentreOnScreenOf(box, parent);
    ShowModal(box);
}

bool ConfirmReplace(QWidget* parent, const QString& title, const QString& path)
{
    // The file dialog's own words, translated as the dialog translates them.
    const QString question = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(path).fileName());
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    CentreOnScreenOf(box, parent);
    box.setDefaultButton(QMessageBox::No);
    return ShowModal(box) == QMessageBox::Yes;
}

bool ConfirmQuit(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, QuitQuestionTitle(), QuitQuestion(),
                    QMessageBox::NoButton, parent);
    CentreOnScreenOf(box, parent);
    QPushButton* yes = box.addButton(QuitYesCaption(), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QuitNoCaption(), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    // The box reports its close box as the escape button, that is as No;
    // only a real press of No (click, access key, Esc) emits buttonClicked.
    QAbstractButton* pressed = nullptr;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&pressed](QAbstractButton* b) { pressed = b; });
    ShowModal(box);
    return pressed != no;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeQuestions.h"

#include "Words.h"
#include "desktop/ScreenCentring.h"
#include "desktop/ShowModal.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace mokupita {

bool confirmReplace(QWidget* parent, const QString& title, const QString& path)
{
    // The file dialog's own words, translated as the dialog translates them.
    const QString question =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(path).fileName());
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    centreOnScreenOf(box, parent);
    box.setDefaultButton(QMessageBox::No);
    return showModal(box) == QMessageBox::Yes;
}

bool confirmQuit(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, Words::kQuitQuestionTitle, Words::kQuitQuestion, QMessageBox::NoButton,
                    parent);
    centreOnScreenOf(box, parent);
    QPushButton* yes = box.addButton(Words::kQuitYesCaption, QMessageBox::YesRole);
    QPushButton* no = box.addButton(Words::kQuitNoCaption, QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    // The box reports its close box as the escape button, that is as No;
    // only a real press of No (click, access key, Esc) emits buttonClicked.
    QAbstractButton* pressed = nullptr;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&pressed](QAbstractButton* b) { pressed = b; });
    showModal(box);
    return pressed != no;
}

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveDialog.h"

#include "DialogLook.h"
#include "Words.h"
#include "desktop/ScreenCentring.h"
#include "desktop/ShowModal.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QShowEvent>

namespace mokupita {

SaveDialog::SaveDialog(QWidget* parent) : QFileDialog(parent)
{
    // Qt's own dialog rather than the desktop's, so that every desktop asks
    // the same way; it asks before overwriting and can be resized.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilter(Words::kCsvFileFilter);
    m_offeredFolder = directory().absolutePath();
    centreOnScreenOf(*this, parent);
}

QLineEdit* SaveDialog::nameEdit() const
{
    // Qt's own dialog names its entry of the file's name so.
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

void SaveDialog::accept()
{
    const QLineEdit* name = nameEdit();
    const QString typed = name ? name->text() : QString();
    if (!typed.isEmpty()) {
        // The name as the dialog itself takes it ("~" is the home folder), so
        // that the folder looked for is the one the file would go to.
        const QFileInfo chosen(selectedFiles().value(0));
        if (!chosen.isDir() && !QFileInfo(chosen.absolutePath()).isDir()) {
            const QString text =
                QCoreApplication::translate(
                    "QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                    .arg(QDir::toNativeSeparators(chosen.absolutePath()));
            QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
            centreOnScreenOf(box, this);
            showModal(box);
            return;
        }
    }
    QFileDialog::accept();
}

void SaveDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        m_offeredFolder = directory().absolutePath();
        m_offeredName = selectedFiles().value(0);
    }
    QFileDialog::done(result);
    if (result == QDialog::Accepted)
        return;
    // Cancelled: whatever was typed or browsed to is forgotten.
    setDirectory(m_offeredFolder);
    if (!m_offeredName.isEmpty())
        selectFile(m_offeredName);
    else if (QLineEdit* name = nameEdit())
        name->clear();
}

void SaveDialog::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    // The name's completion works again in the dialog (the entry takes it
    // back as it gets the focus, too).
    QLineEdit* name = nameEdit();
    if (name && name->completer())
        name->completer()->setWidget(name);
}

void SaveDialog::hideEvent(QHideEvent* event)
{
    QFileDialog::hideEvent(event);
    // The dialog lives on between saves, and so does its name's completer.
    // A name that matched nothing in the folder's listing as it was typed
    // leaves the completer waiting for that listing to finish loading; when
    // it finishes late, after the dialog has closed and the saved file is
    // there to match, the completer opens its list over the practice
    // window, the list takes the keyboard, and the next key the pupil types
    // goes to the closed dialog instead. With no entry to complete for, the
    // completer does nothing until the dialog opens again.
    QLineEdit* name = nameEdit();
    if (name && name->completer())
        name->completer()->setWidget(nullptr);
}

}  // namespace mokupita

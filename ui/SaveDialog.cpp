// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveDialog.h"

#include "DialogLook.h"
#include "ShowModal.h"
#include "Words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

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

void SaveDialog::accept()
{
    const auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = nameEdit ? nameEdit->text() : QString();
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
    else if (auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        nameEdit->clear();
}

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a window of the teacher's program shows a sheet before it is printed:
// the keyboard's print preview (PrintPreview) on the desktop's default
// printer, whose print button opens the desktop's print dialog.
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace mokupita {

// Shows the preview over `parent`, titled `title`; `print` draws the sheet
// on the printer it is handed, for the preview and for the paper alike.
void previewSheet(QWidget* parent, const QString& title, const std::function<void(QPrinter&)>& print);

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetPreview.h"

#include "PrintPreview.h"

#include <QPrinter>

namespace mokupita {

void previewSheet(QWidget* parent, const QString& title, const std::function<void(QPrinter&)>& print)
{
    QPrinter printer(QPrinter::HighResolution);
    previewAndPrint(parent, title, printer, print);
}

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace mokupita {

void previewSheet(QWidget* parent, const QString& title, const std::function<void(QPrinter&)>& print)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&print](QPrinter* target) { print(*target); });
    preview.exec();
}

}  // namespace mokupita

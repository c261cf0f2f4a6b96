// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results window: the report in an editable text field, a print button
// and a close button. What stands in the field when the print button is
// pressed is what prints. The close box closes it with the text left in
// place; only おわる empties it. It has no cancel button, so Esc does nothing.
#include "ReportPrinter.h"

#include <QDialog>
#include <QStringList>

class QFrame;
class QKeyEvent;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace mokupita {

class ResultsWindow : public QDialog {
    Q_OBJECT
public:
    // The print button prints on the printer `openPrinter` gives.
    explicit ResultsWindow(PrinterSource openPrinter, QWidget* parent = nullptr);

    // Replaces the text: one report line per line of the field.
    void setReport(const QStringList& lines);
    // What stands in the field now, line by line.
    QStringList shownLines() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void connectHandlers();

    void print();
    void clearAndClose();

    PrinterSource m_openPrinter;

    QFrame* m_panel = nullptr;
    QPlainTextEdit* m_reportEdit = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

}  // namespace mokupita

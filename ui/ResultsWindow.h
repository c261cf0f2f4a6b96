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

class ResultsWindow : public QDialog {
    Q_OBJECT
public:
    // The print button prints on the printer `openPrinter` gives.
    explicit ResultsWindow(PrinterSource openPrinter, QWidget* parent = nullptr);

    // Replaces the text: one report line per line of the field.
    void SetReport(const QStringList& lines);
    // What stands in the field now, line by line.
    QStringList ShownLines() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();

    void print();
    void clearAndClose();

    PrinterSource openPrinter;

    QFrame* panel = nullptr;
    QPlainTextEdit* reportEdit = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* closeButton = nullptr;
};

// What a screen reader calls the report box.
QString ReportBoxName();

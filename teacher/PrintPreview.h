// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages as they will print, in a dialog the keyboard goes all round:
// Tab leads from the pages through the zoom buttons to 「印刷」 and 「閉じる」,
// Ctrl+P (or Alt+P, or Enter) prints, Esc closes, Ctrl++ and Ctrl+- zoom and
// Ctrl+0 shows a whole page. Printing goes through the desktop's print
// dialog, on the printer the preview was handed or the one chosen there.
// The dialog only wires its controls; what is drawn comes from `paint`.
#include <QDialog>

#include <functional>

class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace mokupita {

class PrintPreview : public QDialog {
    Q_OBJECT

public:
    using Paint = std::function<void(QPrinter&)>;

    // `printer` outlives the dialog; `paint` draws every page on the printer
    // it is handed, the preview's or, once printed, `printer` itself.
    PrintPreview(QPrinter& printer, Paint paint, const QString& title, QWidget* parent = nullptr);
    ~PrintPreview() override;

    QPrinter* printer() const { return &m_printer; }
    QPrintPreviewWidget* pages() const { return m_pages; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* closeButton() const { return m_close; }

    // Asks the print dialog, then draws the pages on the printer chosen
    // and closes the preview as accepted.
    void print();

private:
    QPrinter& m_printer;
    Paint m_paint;
    QPrintPreviewWidget* m_pages;
    QPushButton* m_zoomIn;
    QPushButton* m_zoomOut;
    QPushButton* m_wholePage;
    QPushButton* m_print;
    QPushButton* m_close;
};

// Shows the pages `paint` draws as they would print on `printer`, modally
// over `parent`, titled `title`; true when the teacher printed them from
// there.
bool previewAndPrint(QWidget* parent, const QString& title, QPrinter& printer, PrintPreview::Paint paint);

}  // namespace mokupita

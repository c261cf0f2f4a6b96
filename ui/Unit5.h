// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results window: the report in an editable memo, a print button and a
// close button. What stands in the memo when the print button is pressed is
// what prints. The close box closes it with the text left in place; only
// おわる empties it. It has no cancel button, so Esc does nothing.
#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QFrame;
class QKeyEvent;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QWidget;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // Where the print button's printer comes from: the desktop's default
    // printer unless something else is handed in.
    std::function<std::unique_ptr<QPrinter>()> OpenPrinter;

    // Replaces the memo's text: one report line per memo line.
    void SetReport(const QStringList& lines);
    // What stands in the memo now, line by line.
    QStringList MemoLines() const;

    void Button1Click();
    void Button2Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
};

extern TForm5* Form5;

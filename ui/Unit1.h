// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice window: the problem, the two answer entries, the tallies and
// the buttons. It holds no drill data; it calls the drill and shows what the
// drill holds.
#include <QWidget>

#include "Unit2.h"

#include <functional>

class EntryEdit;
class QFrame;
class SaveDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label2 = nullptr;
    EntryEdit* Edit3 = nullptr;
    QLabel* Label7 = nullptr;
    EntryEdit* Edit4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button2 = nullptr;
    SaveDialog* SaveDialog1 = nullptr;  // built at the first save

    // Where the start button's time of day comes from: the system clock
    // unless something else is handed in.
    std::function<TimeOfDay()> Clock;

    void FormCreate();
    void FormShow();
    void Shokika();
    void Renshu();
    bool Kaicheck();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Edit3KeyPress(QChar& key);
    void Edit4KeyPress(QChar& key);

signals:
    // The window has closed; the program ends with it.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void SetFocusOrder();
    void ConnectHandlers();
    void ShowTallies();
};

extern TForm1* Form1;

// What the pupil is told when a check comes before the first problem.
QString PressStartMessage();
// What the pupil is told once all problems of a run are done.
QString RunFullMessage();
// The wrong-answer dialog's line for the correct quotient and remainder.
QString AnswerLine(int quotient, int remainder);

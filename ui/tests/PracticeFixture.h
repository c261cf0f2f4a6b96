// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the practice window's tests share: the window set built as start-up
// builds it, a record of every dialog that opened, the beeps heard, and ways
// to answer the dialogs the way a pupil would.
#include "Beep.h"
#include "EntryEdit.h"
#include "ModalHelper.h"
#include "Startup.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

// One dialog as it was when it opened.
struct SeenDialog {
    QString className;
    QString title;
    QString text;  // a message box's text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // a message box's button captions
};

// Records every dialog that opens. With closeEveryDialog set it also closes
// each one as soon as its modal loop runs, for paths where a test expects no
// dialog (it then finds one in the record instead of hanging) or wants many
// verdicts answered quickly.
class DialogLog : public QObject {
public:
    DialogLog() { qApp->installEventFilter(this); }
    ~DialogLog() override { qApp->removeEventFilter(this); }

    std::vector<SeenDialog> seen;
    bool closeEveryDialog = false;

    int Count(const QString& className) const
    {
        int n = 0;
        for (const SeenDialog& d : seen)
            n += d.className == className ? 1 : 0;
        return n;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        SeenDialog d;
        d.className = QString::fromLatin1(dialog->metaObject()->className());
        d.title = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            d.text = box->text();
            d.icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                d.buttons << b->text();
        }
        seen.push_back(d);
        if (closeEveryDialog)
            QTimer::singleShot(0, dialog, [dialog] { dialog->close(); });
        return false;
    }
};

// Where a key typed now goes first.
inline QWidget* KeyTarget(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == window)
        return focus;
    return window->focusWidget() ? window->focusWidget() : window;
}

// Arms a helper that presses Enter in the next modal window, as a pupil does.
inline ModalHelper PressEnterInNextDialog(std::function<void(QWidget*)> look = {})
{
    return ModalHelper([look](QWidget* modal) {
        if (look)
            look(modal);
        QTest::keyClick(KeyTarget(modal), Qt::Key_Return);
    });
}

// The problem the window shows now.
inline const TProblem& Shown()
{
    return Problems[static_cast<std::size_t>(ProblemNo)];
}

// Replaces the shown problem by a known one, as if it had been drawn.
inline void MakeShownProblem(int dividend, int divisor)
{
    TProblem& p = Problems[static_cast<std::size_t>(ProblemNo)];
    p.Dividend = dividend;
    p.Divisor = divisor;
    p.Quotient = dividend / divisor;
    p.Remainder = dividend % divisor;
    Form1->Edit1->setText(QString::number(dividend));
    Form1->Edit2->setText(QString::number(divisor));
}

// Types one character as a key press with that text, which is how a
// full-width digit arrives when the input method cannot take it.
inline void TypeCharacter(QWidget* widget, QChar ch, Qt::Key key = Qt::Key_unknown)
{
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), Qt::NoModifier);
}

// Plays one problem by keys: the shown problem becomes dividend ÷ divisor and
// the pupil types the two numbers, pressing Enter after each and in the verdict.
inline void Play(int dividend, int divisor, const QString& quotient, const QString& remainder)
{
    MakeShownProblem(dividend, divisor);
    QTest::keyClicks(Form1->Edit3, quotient);
    QTest::keyClick(Form1->Edit3, Qt::Key_Return);
    QTest::keyClicks(Form1->Edit4, remainder);
    ModalHelper verdict = PressEnterInNextDialog();
    QTest::keyClick(Form1->Edit4, Qt::Key_Return);
    QVERIFY(verdict.Answered());
}

// 23 ÷ 5 answered 4 remainder 3 (right), 17 ÷ 3 answered 4 remainder 2
// (wrong), and the third problem shown.
inline void PlayTwoAnswersByKeys()
{
    QTest::keyClick(Form1->Button1, Qt::Key_Return);
    Play(23, 5, "4", "3");
    Play(17, 3, "4", "2");
    QCOMPARE(ProblemNo, 3);
}

// The window set of start-up, with Form1 shown and active, and the beeps
// counted instead of sounded.
class PracticeFixture {
public:
    PracticeFixture()
    {
        SetBeepHook([this] { ++beeps; });
        CreateWindows();
        Form1->show();
        Form1->activateWindow();
        ready = QTest::qWaitForWindowActive(Form1);
    }
    ~PracticeFixture()
    {
        DestroyWindows();
        SetBeepHook({});
    }
    PracticeFixture(const PracticeFixture&) = delete;
    PracticeFixture& operator=(const PracticeFixture&) = delete;

    bool ready = false;
    int beeps = 0;
    DialogLog dialogs;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the practice window's tests share: the program's windows built as
// start-up builds them, a clock the test sets, a record of every dialog that
// opened, the beeps heard, and ways to answer the dialogs the way a pupil
// would.
#include "Application.h"
#include "KnownRun.h"
#include "ModalAnswer.h"
#include "PracticeControls.h"
#include "PracticeWindow.h"
#include "Startup.h"
#include "VerdictDialog.h"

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
#include <memory>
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

// Arms a helper that presses Enter in the next modal window of type Window,
// as a pupil does.
template <typename Window = QWidget>
ModalAnswer<Window> PressEnterInNext(std::function<void(Window*)> look = {},
                                     std::source_location armed = std::source_location::current())
{
    return ModalAnswer<Window>(
        [look](Window* modal) {
            if (look)
                look(modal);
            QTest::keyClick(KeyTarget(modal), Qt::Key_Return);
        },
        5000, armed);
}

// Types one character as a key press with that text, which is how a
// full-width digit arrives when the input method cannot take it.
inline void TypeCharacter(QWidget* widget, QChar ch, Qt::Key key = Qt::Key_unknown)
{
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), Qt::NoModifier);
}

// The program's windows as start-up builds them, with the practice window
// shown and active, the clock at whatever time the test sets, and the beeps
// counted instead of sounded.
class PracticeFixture {
public:
    PracticeFixture()
        : program(Desktop{[this] { return now; }, [this] { ++beeps; }, {}}), practice(&program.Practice())
    {
        program.Practice().show();
        program.Practice().activateWindow();
        ready = QTest::qWaitForWindowActive(&program.Practice());
    }
    PracticeFixture(const PracticeFixture&) = delete;
    PracticeFixture& operator=(const PracticeFixture&) = delete;

    const Drill& Run() const { return program.Run(); }
    // The problem shown now; fails the test without one.
    Problem Shown() const
    {
        const auto shown = Run().ShownProblem();
        if (!shown)
            QTest::qFail("no problem is shown", __FILE__, __LINE__);
        return shown.value_or(Problem{});
    }
    // The k-th problem of the run (from 1), answered or passed over.
    Problem Answered(int k) const { return Run().Answered()[static_cast<std::size_t>(k - 1)]; }

    // Starts a run whose first problems are these, as the pupil does: the
    // start button, pressed at a time of day that draws them.
    void StartWith(const std::vector<ShownDivision>& problems)
    {
        now = TimeDrawing(problems);
        QTest::mouseClick(practice.startButton, Qt::LeftButton);
    }

    // Plays the problem shown by keys: the pupil types the two numbers,
    // pressing Enter after each and in the verdict.
    void Play(const QString& quotient, const QString& remainder)
    {
        QTest::keyClicks(practice.quotientEdit, quotient);
        QTest::keyClick(practice.quotientEdit, Qt::Key_Return);
        QTest::keyClicks(practice.remainderEdit, remainder);
        auto verdict = PressEnterInNext<VerdictDialog>();
        QTest::keyClick(practice.remainderEdit, Qt::Key_Return);
    }

    // 23 ÷ 5 answered 4 remainder 3 (right), 17 ÷ 3 answered 4 remainder 2
    // (wrong), and the third problem shown.
    void PlayTwoAnswersByKeys()
    {
        now = TimeDrawing(kTwoAnswerProblems);
        QTest::keyClick(practice.startButton, Qt::Key_Return);
        QCOMPARE(practice.dividendField->text(), QStringLiteral("23"));
        Play("4", "3");
        QCOMPARE(practice.dividendField->text(), QStringLiteral("17"));
        Play("4", "2");
        QCOMPARE(Run().ShownNumber(), 3);
    }

    TimeOfDay now;
    int beeps = 0;
    Application program;
    PracticeControls practice;
    bool ready = false;
    DialogLog dialogs;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the practice window's tests share: the program's windows built as
// start-up builds them, a clock the test sets, a record of every dialog that
// opened, the beeps heard, ways to answer the dialogs the way a pupil would,
// and the base class that gives each test function a fixture of its own.
#include "desktop/Look.h"
#include "tests/support/KnownRun.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PracticeControls.h"
#include "ui/Application.h"
#include "ui/PracticeWindow.h"
#include "ui/VerdictDialog.h"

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

namespace mokupita {

// Arms a helper that presses Enter in the next modal window of type Window,
// as a pupil does.
template <typename Window = QWidget>
ModalAnswer<Window> pressEnterInNext(std::function<void(Window*)> look = {}, ArmedAt armed = ArmedAt::current())
{
    return ModalAnswer<Window>(
        [look](Window* modal) {
            if (look)
                look(modal);
            QTest::keyClick(keyTarget(modal), Qt::Key_Return);
        },
        5000, armed);
}

// Types one character as a key press with that text, which is how a
// full-width digit arrives when the input method cannot take it.
inline void typeCharacter(QWidget* widget, QChar ch, Qt::Key key = Qt::Key_unknown)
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
        : program(Desktop{[this] { return now; }, [this] { ++beeps; }, {}}), practice(&program.practice())
    {
        program.practice().show();
        program.practice().activateWindow();
        ready = QTest::qWaitForWindowActive(&program.practice());
    }
    PracticeFixture(const PracticeFixture&) = delete;
    PracticeFixture& operator=(const PracticeFixture&) = delete;

    const Drill& drill() const { return program.drill(); }
    // The problem shown now; fails the test without one.
    Problem shown() const
    {
        const auto shown = drill().shownProblem();
        if (!shown)
            QTest::qFail("no problem is shown", __FILE__, __LINE__);
        return shown.value_or(Problem{});
    }
    // The k-th problem of the run (from 1), answered or passed over.
    Problem answered(int k) const { return drill().answered()[static_cast<std::size_t>(k - 1)]; }

    // Starts a run whose first problems are these, as the pupil does: the
    // start button, pressed at a time of day that draws them.
    void startWith(const std::vector<ShownDivision>& problems)
    {
        now = timeDrawing(problems);
        QTest::mouseClick(practice.startButton, Qt::LeftButton);
    }

    // Plays the problem shown by keys: the pupil types the two numbers,
    // pressing Enter after each and in the verdict.
    void play(const QString& quotient, const QString& remainder)
    {
        QTest::keyClicks(practice.quotientEdit, quotient);
        QTest::keyClick(practice.quotientEdit, Qt::Key_Return);
        QTest::keyClicks(practice.remainderEdit, remainder);
        auto verdict = pressEnterInNext<VerdictDialog>();
        QTest::keyClick(practice.remainderEdit, Qt::Key_Return);
    }

    // 23 ÷ 5 answered 4 remainder 3 (right), 17 ÷ 3 answered 4 remainder 2
    // (wrong), and the third problem shown.
    void playTwoAnswersByKeys()
    {
        now = timeDrawing(kTwoAnswerProblems);
        QTest::keyClick(practice.startButton, Qt::Key_Return);
        QCOMPARE(practice.dividendField->text(), QStringLiteral("23"));
        play("4", "3");
        QCOMPARE(practice.dividendField->text(), QStringLiteral("17"));
        play("4", "2");
        QCOMPARE(drill().shownNumber(), 3);
    }

    TimeOfDay now;
    int beeps = 0;
    Application program;
    PracticeControls practice;
    bool ready = false;
    ModalWatcher dialogs;
};

// The base of the practice window's test classes: every test function runs
// with a fixture of its own, built in init() and gone in cleanup(), which Qt
// Test runs for the classes derived from this one too. A class that needs
// more around each test calls these from its own.
class PracticeTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<PracticeFixture> m_fixture;

protected slots:
    void initTestCase() { prepareLook(); }
    void init()
    {
        m_fixture = std::make_unique<PracticeFixture>();
        QVERIFY(m_fixture->ready);
    }
    void cleanup() { m_fixture.reset(); }
};

}  // namespace mokupita

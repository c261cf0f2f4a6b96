// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run of 500 problems played by the keyboard alone, as a child plays
// it: keys pressed faster than the windows come and go, Enter pressed twice,
// Enter in an empty entry, extra Enters while a verdict is opening. Every
// problem must be judged once, with what was typed, the run must end at 500
// as decided, and the saved file must list them all.
#include "ChildKeyboard.h"
#include "PracticeFixture.h"
#include "results/Cp932.h"
#include "results/ResultsFile.h"
#include "tests/support/FileBytes.h"
#include "ui/RightAnswerDialog.h"
#include "ui/Words.h"
#include "ui/WrongAnswerDialog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace mokupita;

namespace {
const QString kAnswerPlease = QStringLiteral("こたえを\u3000いれてね。");
const QString kRightAnswerDialog = QString::fromLatin1(RightAnswerDialog::staticMetaObject.className());
const QString kWrongAnswerDialog = QString::fromLatin1(WrongAnswerDialog::staticMetaObject.className());
const QString kRunFull = QStringLiteral(
    "５００もん\u3000ぜんぶ\u3000おわったよ。けっかを\u3000ほぞん\u3000したり\u3000いんさつ\u3000したり\u3000できるよ。");

// One problem as the child saw it and what it did about it.
struct Turn {
    int dividend = 0;
    int divisor = 0;
    bool enterInEmptyQuotient = false;  // first, answered by its message box
    QString quotient;
    bool enterTwiceAfterQuotient = false;  // the second Enter checks at once
    QString remainder;                     // may be left empty
    int extraEnters = 0;                   // right behind the checking Enter
    int enterPressesInVerdict = 1;

    int rightQuotient() const { return dividend / divisor; }
    int rightRemainder() const { return dividend % divisor; }
    int enteredQuotient() const { return quotient.toInt(); }
    int enteredRemainder() const { return remainder.isEmpty() ? 0 : remainder.toInt(); }
    bool right() const { return enteredQuotient() == rightQuotient() && enteredRemainder() == rightRemainder(); }
};

// The child's ways, mixed over the run so that they also fall together.
Turn planTurn(int n, int dividend, int divisor)
{
    Turn t;
    t.dividend = dividend;
    t.divisor = divisor;
    t.enterInEmptyQuotient = n % 7 == 3;
    const int q = t.rightQuotient();
    const int r = t.rightRemainder();
    t.quotient = QString::number(n % 5 != 1 ? q : n % 10 == 1 ? q + 10 : q % 9 + 1);
    t.enterTwiceAfterQuotient = n % 17 == 9;
    if (t.enterTwiceAfterQuotient || (r == 0 && n % 2 == 0))
        t.remainder.clear();
    else if (n % 11 == 4)
        t.remainder = QString::number(r + 1);
    else if (n % 13 == 6)
        t.remainder.clear();  // left empty though it is not always 0
    else
        t.remainder = QString::number(r);
    t.extraEnters = n % 4 == 2 ? 2 : n % 9 == 0 ? 1 : 0;
    t.enterPressesInVerdict = n % 3 == 1 ? 2 : 1;
    return t;
}

// What was on screen while a dialog was open.
struct SeenBox {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

struct SeenVerdict {
    QString className;
    int problemNo = 0;
    int correctCount = 0;
    QString answerLine;  // the wrong-answer dialog's
};

// The lines of a file whose every line ends in CR LF; none if one does not.
QList<QByteArray> crLfLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype end = bytes.indexOf("\r\n", from);
        if (end < 0)
            return {};
        lines << bytes.mid(from, end - from);
        from = end + 2;
    }
    return lines;
}

// The results file's lines as the child's own record says they must read.
std::vector<std::string> expectedFileLines(const std::vector<Turn>& turns)
{
    int rights = 0;
    for (const Turn& t : turns)
        rights += t.right() ? 1 : 0;
    std::vector<std::string> lines;
    lines.push_back("\"もんだい数：" + std::to_string(turns.size()) + " せいかい数：" + std::to_string(rights)
                    + "\"");
    for (std::size_t k = 0; k < turns.size(); ++k) {
        const Turn& t = turns[k];
        lines.push_back("\"" + std::to_string(k + 1) + "\",\"" + (t.right() ? "○" : "×") + "\",\""
                        + std::to_string(t.dividend) + "÷" + std::to_string(t.divisor) + "="
                        + std::to_string(t.enteredQuotient()) + " あまり " + std::to_string(t.enteredRemainder())
                        + "\"");
    }
    return lines;
}

}  // namespace

// The child at the keyboard. It watches the screen all the time, also while
// a dialog is open: once the next problem stands it reads it and presses at
// once every key it means for it; a dialog it expects it answers with Enter
// once the dialog is up, and only what it presses after a dialog waits for
// that dialog.
class Child {
public:
    explicit Child(PracticeFixture& fixture) : m_fixture(fixture)
    {
        m_watch.setInterval(1);
        QObject::connect(&m_watch, &QTimer::timeout, &m_watch, [this] { look(); });
    }

    // Presses Enter on the start button and plays the run to its end.
    void playRun()
    {
        keys.pressEnter(mainWindow());
        m_waiting.start();
        m_watch.start();
    }
    bool finished() const { return m_finished; }
    // Why the child gave up, if it did.
    QString failure;

    ChildKeyboard keys;
    std::vector<Turn> turns;  // turns[n - 1] for problem n
    // Every helper armed for a dialog the child expects; each must answer.
    std::deque<ModalAnswer<QMessageBox>> boxHelpers;
    std::deque<ModalAnswer<VerdictDialog>> verdictHelpers;
    std::vector<SeenVerdict> verdicts;
    std::vector<SeenBox> answerPleaseBoxes;
    std::vector<SeenBox> runFullBoxes;

    QWindow* mainWindow() const { return m_fixture.practice.window->windowHandle(); }

    // Nothing is left to happen: every key taken, no dialog open, the
    // practice window in front.
    bool settled() const
    {
        return keys.idle() && !QApplication::activeModalWidget()
               && QApplication::activeWindow() == m_fixture.practice.window;
    }

    QString state() const
    {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* active = QApplication::activeWindow();
        QWidget* focus = QApplication::focusWidget();
        return QStringLiteral("problem %1, keys %2, modal %3, active %4, focus %5, quotient '%6', remainder '%7'")
            .arg(m_fixture.drill().shownNumber())
            .arg(keys.idle() ? "taken" : "pending")
            .arg(modal ? modal->metaObject()->className() : "none")
            .arg(active ? active->metaObject()->className() : "none")
            .arg(focus ? focus->accessibleName() + "/" + focus->metaObject()->className() : QStringLiteral("none"))
            .arg(m_fixture.practice.quotientEdit->text(), m_fixture.practice.remainderEdit->text());
    }

    // The child presses Enter in the next message box, once it is up.
    void answerNextBox(std::vector<SeenBox>& record, std::function<void()> then = {})
    {
        boxHelpers.emplace_back([this, &record, then](QMessageBox* box) {
            record.push_back(lookAtBox(box));
            keys.pressEnter(box->windowHandle());
            if (then)
                then();
        });
    }

private:
    static SeenBox lookAtBox(QMessageBox* box)
    {
        SeenBox seen;
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        return seen;
    }

    bool showsProblem(int n) const
    {
        return settled() && m_fixture.drill().shownNumber() == n
               && m_fixture.practice.problemCountLabel->text() == QString::number(n)
               && QApplication::focusWidget() == m_fixture.practice.quotientEdit
               && !m_fixture.practice.dividendField->text().isEmpty()
               && m_fixture.practice.quotientEdit->text().isEmpty()
               && m_fixture.practice.remainderEdit->text().isEmpty();
    }

    void look()
    {
        const int next = static_cast<int>(turns.size()) + 1;
        if (next <= Drill::kMaxProblems && showsProblem(next)) {
            turns.push_back(planTurn(next, m_fixture.practice.dividendField->text().toInt(),
                                     m_fixture.practice.divisorField->text().toInt()));
            play(next, turns.back());
            m_waiting.restart();
        } else if (next > Drill::kMaxProblems && !runFullBoxes.empty() && keys.idle()
                   && !QApplication::activeModalWidget()) {
            stop();
        } else if (m_waiting.elapsed() > 10000) {
            failure = QStringLiteral("waited in vain for problem %1: ").arg(next) + state();
            stop();
        }
    }

    void stop()
    {
        m_watch.stop();
        m_finished = true;
    }

    void answerVerdict(int n, const Turn& t)
    {
        verdictHelpers.emplace_back([this, n, t](VerdictDialog* dialog) {
            SeenVerdict seen;
            seen.className = QString::fromLatin1(dialog->metaObject()->className());
            seen.problemNo = m_fixture.drill().shownNumber();
            seen.correctCount = m_fixture.drill().rightCount();
            if (qobject_cast<WrongAnswerDialog*>(dialog))
                seen.answerLine = control<QLabel>(dialog, "Label1")->text();
            verdicts.push_back(seen);
            for (int i = 0; i < t.enterPressesInVerdict; ++i)
                keys.pressEnter(dialog->windowHandle());
            if (n == Drill::kMaxProblems)
                answerNextBox(runFullBoxes);
        });
    }

    void play(int n, const Turn& t)
    {
        QWindow* main = mainWindow();
        auto answer = [this, main, n, t] {
            keys.type(main, t.quotient);
            keys.pressEnter(main);
            if (t.enterTwiceAfterQuotient) {
                keys.pressEnter(main);
            } else {
                keys.type(main, t.remainder);
                keys.pressEnter(main);
            }
            for (int i = 0; i < t.extraEnters; ++i)
                keys.pressEnter(main);
            answerVerdict(n, t);
        };
        if (t.enterInEmptyQuotient) {
            keys.pressEnter(main);
            answerNextBox(answerPleaseBoxes, answer);
        } else {
            answer();
        }
    }

    PracticeFixture& m_fixture;
    QTimer m_watch;
    QElapsedTimer m_waiting;
    bool m_finished = false;
};

class TestSoakFullRun : public PracticeTest {
    Q_OBJECT

    std::unique_ptr<Child> m_child;

private slots:
    void init()
    {
        PracticeTest::init();
        m_fixture->dialogs.closeUnansweredAfter(3000);
        m_child = std::make_unique<Child>(*m_fixture);
    }
    void cleanup()
    {
        m_child.reset();
        PracticeTest::cleanup();
    }

    void fiveHundredProblemsByKeyboard()
    {
        const PracticeControls& f = m_fixture->practice;
        QCOMPARE(QApplication::focusWidget(), f.startButton);
        QElapsedTimer clock;
        clock.start();
        m_child->playRun();
        QTRY_VERIFY_WITH_TIMEOUT(m_child->finished(), 150000);
        qInfo("500 problems played in %lld ms", static_cast<long long>(clock.elapsed()));
        QVERIFY2(m_child->failure.isEmpty(), qPrintable(m_child->failure));
        QVERIFY2(m_fixture->dialogs.closedUnanswered.isEmpty(),
                 qPrintable(m_fixture->dialogs.closedUnanswered.join(QStringLiteral("; "))));
        for (const auto& h : m_child->boxHelpers) {
            QVERIFY(h.answered());
            QVERIFY(!h.leftOpen());
        }
        for (const auto& h : m_child->verdictHelpers) {
            QVERIFY(h.answered());
            QVERIFY(!h.leftOpen());
        }
        QVERIFY2(m_child->keys.idle() && !QApplication::activeModalWidget(), qPrintable(m_child->state()));
        const std::vector<Turn>& turns = m_child->turns;
        const std::vector<SeenVerdict>& verdicts = m_child->verdicts;
        const std::vector<SeenBox>& answerPleaseBoxes = m_child->answerPleaseBoxes;
        std::vector<SeenBox>& runFullBoxes = m_child->runFullBoxes;

        int rights = 0, answerPleases = 0;
        for (const Turn& t : turns) {
            rights += t.right() ? 1 : 0;
            answerPleases += t.enterInEmptyQuotient ? 1 : 0;
        }
        // The mix did what it is there for.
        QVERIFY(rights > 0 && rights < Drill::kMaxProblems);

        // One verdict per problem, the right one, while that problem stood.
        QCOMPARE(verdicts.size(), std::size_t{Drill::kMaxProblems});
        int countedBefore = 0;
        for (int n = 1; n <= Drill::kMaxProblems; ++n) {
            const SeenVerdict& v = verdicts[static_cast<std::size_t>(n - 1)];
            const Turn& t = turns[static_cast<std::size_t>(n - 1)];
            QVERIFY2(v.problemNo == n,
                     qPrintable(QStringLiteral("verdict %1 came with problem %2").arg(n).arg(v.problemNo)));
            QCOMPARE(v.className, t.right() ? kRightAnswerDialog : kWrongAnswerDialog);
            QCOMPARE(v.correctCount, countedBefore);
            if (!t.right())
                QCOMPARE(v.answerLine, Words::answerLine(t.rightQuotient(), t.rightRemainder()));
            countedBefore += t.right() ? 1 : 0;
        }

        // Every slot holds what was shown and typed for it.
        for (int n = 1; n <= Drill::kMaxProblems; ++n) {
            const Problem& p = m_fixture->answered(n);
            const Turn& t = turns[static_cast<std::size_t>(n - 1)];
            const QString slot = QStringLiteral("slot %1").arg(n);
            QVERIFY2(p.number == n, qPrintable(slot));
            QVERIFY2(p.dividend == t.dividend && p.divisor == t.divisor, qPrintable(slot));
            QVERIFY2(p.quotient == t.rightQuotient() && p.remainder == t.rightRemainder(), qPrintable(slot));
            QVERIFY2(p.enteredQuotient == t.enteredQuotient(),
                     qPrintable(slot
                                + QStringLiteral(": quotient %1, typed %2").arg(p.enteredQuotient).arg(t.quotient)));
            QVERIFY2(p.enteredRemainder == t.enteredRemainder(),
                     qPrintable(
                         slot
                         + QStringLiteral(": remainder %1, typed '%2'").arg(p.enteredRemainder).arg(t.remainder)));
        }
        QCOMPARE(m_fixture->drill().rightCount(), rights);

        // The run ended as decided: the message, no 501st problem, empty entries.
        QCOMPARE(runFullBoxes.size(), std::size_t{1});
        QCOMPARE(runFullBoxes.front().text, kRunFull);
        QCOMPARE(runFullBoxes.front().icon, QMessageBox::NoIcon);
        QCOMPARE(runFullBoxes.front().buttons, 1);
        QCOMPARE(m_fixture->drill().shownNumber(), Drill::kMaxProblems);
        QVERIFY(m_fixture->drill().isFull());
        QCOMPARE(m_fixture->drill().answeredCount(), Drill::kMaxProblems);
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("500"));
        QCOMPARE(f.rightCountLabel->text(), QString::number(rights));
        for (QLineEdit* e : {f.dividendField, f.divisorField, static_cast<QLineEdit*>(f.quotientEdit),
                             static_cast<QLineEdit*>(f.remainderEdit)})
            QVERIFY2(e->text().isEmpty(), qPrintable(e->accessibleName()));

        // The empty Enters each had their message, and nothing else came up.
        QCOMPARE(answerPleaseBoxes.size(), std::size_t(answerPleases));
        for (const SeenBox& box : answerPleaseBoxes)
            QCOMPARE(box.text, kAnswerPlease);
        QCOMPARE(m_fixture->dialogs.count(kRightAnswerDialog), rights);
        QCOMPARE(m_fixture->dialogs.count(kWrongAnswerDialog), Drill::kMaxProblems - rights);
        QCOMPARE(m_fixture->dialogs.count(QStringLiteral("QMessageBox")), answerPleases + 1);
        QCOMPARE(m_fixture->dialogs.seen.size(), std::size_t(Drill::kMaxProblems + answerPleases + 1));
        QCOMPARE(m_fixture->beeps, 0);

        // A further check by keyboard is refused with the same message.
        const std::vector<Problem> problems(m_fixture->drill().answered().begin(),
                                            m_fixture->drill().answered().end());
        // The keyboard is back with the practice window once the box closes.
        QTRY_VERIFY(f.window->isActiveWindow());
        QTest::mouseClick(f.quotientEdit, Qt::LeftButton);
        ChildKeyboard& keys = m_child->keys;
        keys.type(m_child->mainWindow(), QStringLiteral("5"));
        keys.pressEnter(m_child->mainWindow());
        keys.type(m_child->mainWindow(), QStringLiteral("1"));
        keys.pressEnter(m_child->mainWindow());
        m_child->answerNextBox(runFullBoxes);
        QTRY_VERIFY2(runFullBoxes.size() == 2 && m_child->settled(), qPrintable(m_child->state()));
        QCOMPARE(runFullBoxes.back().text, kRunFull);
        QCOMPARE(m_fixture->drill().shownNumber(), Drill::kMaxProblems);
        QCOMPARE(m_fixture->drill().rightCount(), rights);
        QVERIFY(std::ranges::equal(m_fixture->drill().answered(), problems));
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("500"));

        // The saved file lists all 500, as they were typed.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("kekka.csv"));
        ModalAnswer<QFileDialog> choose([&path](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(f.saveButton, Qt::LeftButton);
        QVERIFY(choose.answered());
        QVERIFY(!choose.leftOpen());
        QVERIFY2(m_fixture->dialogs.closedUnanswered.isEmpty(),
                 qPrintable(m_fixture->dialogs.closedUnanswered.join(QStringLiteral("; "))));

        const QByteArray bytes = readAll(path);
        const QList<QByteArray> lines = crLfLines(bytes);
        const std::vector<std::string> expected = expectedFileLines(turns);
        QCOMPARE(lines.size(), qsizetype{Drill::kMaxProblems + 1});
        for (std::size_t k = 0; k < expected.size(); ++k)
            QVERIFY2(lines[static_cast<qsizetype>(k)] == QByteArray::fromStdString(utf8ToCp932(expected[k])),
                     qPrintable(
                         QStringLiteral("line %1 is not %2").arg(k + 1).arg(QString::fromStdString(expected[k]))));
        QCOMPARE(bytes, QByteArray::fromStdString(resultsFileBytes(expected)));
    }
};

QTEST_MAIN(TestSoakFullRun)
#include "tst_soak_full_run.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The run as a whole on the practice window: passing a problem over,
// starting over, a check with no problem shown, and the end of a full run.
#include "PracticeFixture.h"
#include "desktop/MessageBoxes.h"
#include "ui/RightAnswerDialog.h"
#include "ui/WrongAnswerDialog.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

using namespace mokupita;

namespace {
const QString kPressStart = QStringLiteral("「れんしゅう\u3000を\u3000はじめる」を\u3000おしてね。");
const QString kRunFull = QStringLiteral(
    "５００もん\u3000ぜんぶ\u3000おわったよ。けっかを\u3000ほぞん\u3000したり\u3000いんさつ\u3000したり\u3000できるよ。");

const QString kRightAnswerDialog = QString::fromLatin1(RightAnswerDialog::staticMetaObject.className());
const QString kWrongAnswerDialog = QString::fromLatin1(WrongAnswerDialog::staticMetaObject.className());

// The way a check is asked for.
enum class Check { Button, EnterInRemainder };

void askForCheck(const PracticeControls& f, Check how)
{
    if (how == Check::Button) {
        QTest::mouseClick(f.checkButton, Qt::LeftButton);
    } else {
        f.remainderEdit->setFocus();
        QTest::keyClick(f.remainderEdit, Qt::Key_Return);
    }
}

void allEntriesEmpty(const PracticeControls& f)
{
    for (QLineEdit* e : {f.dividendField, f.divisorField, f.quotientEdit, f.remainderEdit})
        QVERIFY2(e->text().isEmpty(), qPrintable(e->accessibleName()));
}
}  // namespace

Q_DECLARE_METATYPE(Check)

class TestPracticeRun : public PracticeTest {
    Q_OBJECT

    // Answers the problem shown through the check button, right or wrong; the
    // verdict is closed by the dialog log.
    void answer(bool right)
    {
        const Problem& p = m_fixture->shown();
        m_fixture->practice.quotientEdit->setText(QString::number(right ? p.quotient : p.quotient % 9 + 1));
        m_fixture->practice.remainderEdit->setText(QString::number(p.remainder));
        m_fixture->practice.checkButton->click();
    }

private slots:
    void passingOver()
    {
        const PracticeControls& f = m_fixture->practice;
        QTest::mouseClick(f.startButton, Qt::LeftButton);
        f.quotientEdit->setText(QStringLiteral("3"));
        f.remainderEdit->setText(QStringLiteral("1"));
        QTest::mouseClick(f.startButton, Qt::LeftButton);

        QCOMPARE(m_fixture->drill().shownNumber(), 2);
        QCOMPARE(m_fixture->answered(1).enteredQuotient, kEmptyMark);
        QCOMPARE(m_fixture->answered(1).enteredRemainder, kEmptyMark);
        QCOMPARE(m_fixture->drill().answeredCount(), 1);
        QVERIFY(!m_fixture->answered(1).answeredRight());
        QCOMPARE(f.dividendField->text(), QString::number(m_fixture->shown().dividend));
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("2"));
        // What the pupil had typed stays.
        QCOMPARE(f.quotientEdit->text(), QStringLiteral("3"));
        QCOMPARE(f.remainderEdit->text(), QStringLiteral("1"));
        QVERIFY(m_fixture->dialogs.seen.empty());
    }

    // A digit left in the quotient entry when the start button passes the
    // problem over is typed over, not added to: the answer judged is the one
    // typed after.
    void leftoverQuotientIsTypedOver()
    {
        const PracticeControls& f = m_fixture->practice;
        QTest::mouseClick(f.startButton, Qt::LeftButton);
        QTest::keyClick(f.quotientEdit, '5');
        QTest::mouseClick(f.startButton, Qt::LeftButton);
        QCOMPARE(m_fixture->drill().shownNumber(), 2);
        QCOMPARE(QApplication::focusWidget(), f.quotientEdit);
        QTest::keyClick(f.quotientEdit, '7');
        QCOMPARE(f.quotientEdit->text(), QStringLiteral("7"));
        QTest::keyClick(f.quotientEdit, Qt::Key_Return);
        auto verdict = pressEnterInNext<VerdictDialog>();
        QTest::keyClick(f.remainderEdit, Qt::Key_Return);
        QVERIFY(verdict.answered());
        QCOMPARE(m_fixture->answered(2).enteredQuotient, 7);
    }

    // The start button reseeds from the time of day it is pressed at: the
    // same time gives the same run of problems, another time another run,
    // whatever came before.
    void startReseedsFromTheClock()
    {
        const PracticeControls& f = m_fixture->practice;
        m_fixture->dialogs.closeEveryDialog = true;
        const auto runStartedAt = [&](TimeOfDay now) {
            m_fixture->now = now;
            QTest::mouseClick(f.startOverButton, Qt::LeftButton);
            QTest::mouseClick(f.startButton, Qt::LeftButton);
            QStringList problems;
            for (int n = 0; n < 20; ++n) {
                problems << f.dividendField->text() + QLatin1Char('/') + f.divisorField->text();
                answer(true);
            }
            return problems;
        };
        const QStringList morning = runStartedAt({9, 41, 7, 250});
        const QStringList again = runStartedAt({9, 41, 7, 250});
        const QStringList later = runStartedAt({9, 41, 7, 251});
        QCOMPARE(again, morning);
        QVERIFY2(later != morning, qPrintable(later.join(' ')));
    }

    void startingOver()
    {
        const PracticeControls& f = m_fixture->practice;
        m_fixture->dialogs.closeEveryDialog = true;
        QTest::mouseClick(f.startButton, Qt::LeftButton);
        answer(true);
        answer(false);
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("3"));
        QCOMPARE(f.rightCountLabel->text(), QStringLiteral("1"));
        f.quotientEdit->setText(QStringLiteral("2"));
        f.remainderEdit->setText(QStringLiteral("1"));

        QTest::mouseClick(f.startOverButton, Qt::LeftButton);

        allEntriesEmpty(m_fixture->practice);
        // The tallies keep their numbers until the next problem is drawn.
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("3"));
        QCOMPARE(f.rightCountLabel->text(), QStringLiteral("1"));
        QCOMPARE(m_fixture->drill().shownNumber(), 0);
        QCOMPARE(m_fixture->drill().rightCount(), 0);
        QVERIFY(m_fixture->drill().answered().empty());
        QVERIFY(!m_fixture->drill().shownProblem().has_value());
        QCOMPARE(m_fixture->dialogs.seen.size(), std::size_t{2});

        QTest::mouseClick(f.startButton, Qt::LeftButton);
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("1"));
        QCOMPARE(f.rightCountLabel->text(), QStringLiteral("0"));
    }

    void checkWithoutProblem_data()
    {
        QTest::addColumn<bool>("afterStartOver");
        QTest::addColumn<Check>("how");
        QTest::addColumn<QString>("quotient");
        QTest::newRow("check button at start") << false << Check::Button << "5";
        QTest::newRow("Enter in the remainder entry at start") << false << Check::EnterInRemainder << "5";
        QTest::newRow("check button after start over") << true << Check::Button << "5";
        QTest::newRow("Enter in the remainder entry after start over") << true << Check::EnterInRemainder << "5";
        QTest::newRow("quotient that is not a number") << false << Check::Button << "ab";
    }

    void checkWithoutProblem()
    {
        QFETCH(bool, afterStartOver);
        QFETCH(Check, how);
        QFETCH(QString, quotient);
        const PracticeControls& f = m_fixture->practice;
        m_fixture->dialogs.closeEveryDialog = true;
        if (afterStartOver) {
            QTest::mouseClick(f.startButton, Qt::LeftButton);
            QTest::mouseClick(f.startOverButton, Qt::LeftButton);
        }
        f.quotientEdit->setText(quotient);
        f.remainderEdit->setText(QStringLiteral("2"));

        askForCheck(m_fixture->practice, how);

        QCOMPARE(m_fixture->dialogs.seen.size(), std::size_t{1});
        const SeenDialog& seen = m_fixture->dialogs.seen.front();
        QCOMPARE(seen.className, QStringLiteral("QMessageBox"));
        QCOMPARE(seen.text, kPressStart);
        QCOMPARE(seen.title, appTitle());
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons.size(), 1);
        // Nothing judged, stored or drawn.
        QCOMPARE(m_fixture->drill().shownNumber(), 0);
        QCOMPARE(m_fixture->drill().rightCount(), 0);
        QVERIFY(m_fixture->drill().answered().empty());
        QVERIFY(!m_fixture->drill().shownProblem().has_value());
        QCOMPARE(m_fixture->beeps, 0);
        QCOMPARE(f.quotientEdit->text(), quotient);
        QCOMPARE(f.remainderEdit->text(), QStringLiteral("2"));
    }

    void fullRunOfAnswers()
    {
        const PracticeControls& f = m_fixture->practice;
        m_fixture->dialogs.closeEveryDialog = true;
        QTest::mouseClick(f.startButton, Qt::LeftButton);
        int rights = 0;
        for (int n = 1; n <= Drill::kMaxProblems; ++n) {
            QCOMPARE(m_fixture->drill().shownNumber(), n);
            const bool right = n % 3 != 0;
            rights += right ? 1 : 0;
            answer(right);
        }
        // Every answer had its verdict, and the run ended with the message.
        QCOMPARE(m_fixture->dialogs.count(kRightAnswerDialog), rights);
        QCOMPARE(m_fixture->dialogs.count(kWrongAnswerDialog), Drill::kMaxProblems - rights);
        QCOMPARE(m_fixture->dialogs.seen.back().text, kRunFull);
        QCOMPARE(m_fixture->dialogs.seen.back().icon, QMessageBox::NoIcon);
        QCOMPARE(m_fixture->dialogs.seen.back().title, appTitle());
        QCOMPARE(m_fixture->drill().shownNumber(), Drill::kMaxProblems);
        QCOMPARE(m_fixture->drill().rightCount(), rights);
        QCOMPARE(m_fixture->drill().answeredCount(), Drill::kMaxProblems);
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("500"));
        QCOMPARE(f.rightCountLabel->text(), QString::number(rights));
        allEntriesEmpty(m_fixture->practice);
        // The tally shows all three digits.
        QVERIFY(f.problemCountLabel->width() >= f.problemCountLabel->sizeHint().width());
    }

    void afterTheFullRun_data()
    {
        QTest::addColumn<bool>("lastAnswered");
        QTest::newRow("last problem answered") << true;
        QTest::newRow("last problem passed over") << false;
    }

    void afterTheFullRun()
    {
        QFETCH(bool, lastAnswered);
        const PracticeControls& f = m_fixture->practice;
        m_fixture->dialogs.closeEveryDialog = true;
        for (int n = 1; n <= Drill::kMaxProblems; ++n)
            f.startButton->click();
        QCOMPARE(m_fixture->drill().shownNumber(), Drill::kMaxProblems);
        QVERIFY(m_fixture->dialogs.seen.empty());
        if (lastAnswered)
            answer(true);
        else
            f.startButton->click();
        QCOMPARE(m_fixture->dialogs.seen.back().text, kRunFull);
        QCOMPARE(m_fixture->drill().shownNumber(), Drill::kMaxProblems);
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("500"));
        QCOMPARE(f.rightCountLabel->text(), lastAnswered ? QStringLiteral("1") : QStringLiteral("0"));
        allEntriesEmpty(m_fixture->practice);
        const Problem last = m_fixture->answered(Drill::kMaxProblems);
        const std::size_t shown = m_fixture->dialogs.seen.size();

        // Every further check, and the start button, only repeat the message.
        f.quotientEdit->setText(QStringLiteral("5"));
        f.remainderEdit->setText(QStringLiteral("1"));
        askForCheck(m_fixture->practice, Check::Button);
        askForCheck(m_fixture->practice, Check::EnterInRemainder);
        f.startButton->click();
        QCOMPARE(m_fixture->dialogs.seen.size(), shown + 3);
        for (std::size_t i = shown; i < shown + 3; ++i)
            QCOMPARE(m_fixture->dialogs.seen[i].text, kRunFull);
        QCOMPARE(m_fixture->drill().shownNumber(), Drill::kMaxProblems);
        QCOMPARE(m_fixture->drill().rightCount(), lastAnswered ? 1 : 0);
        QCOMPARE(m_fixture->answered(Drill::kMaxProblems), last);
        QCOMPARE(m_fixture->beeps, 0);

        // Until the pupil starts over.
        f.startOverButton->click();
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("500"));
        QCOMPARE(m_fixture->drill().shownNumber(), 0);
        f.startButton->click();
        QCOMPARE(m_fixture->drill().shownNumber(), 1);
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("1"));
        QCOMPARE(f.dividendField->text(), QString::number(m_fixture->shown().dividend));
        QCOMPARE(m_fixture->dialogs.seen.size(), shown + 3);
    }
};

QTEST_MAIN(TestPracticeRun)
#include "tst_practice_run.moc"

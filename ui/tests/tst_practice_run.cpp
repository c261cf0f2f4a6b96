// SPDX-License-Identifier: GPL-3.0-or-later
// The run as a whole on the practice window: passing a problem over,
// starting over, a check with no problem shown, and the end of a full run.
#include "EntryEdit.h"
#include "MessageBoxes.h"
#include "PracticeFixture.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {
const QString kPressStart = QStringLiteral("「れんしゅう\u3000を\u3000はじめる」を\u3000おしてね。");
const QString kRunFull = QStringLiteral(
    "５００もん\u3000ぜんぶ\u3000おわったよ。けっかを\u3000ほぞん\u3000したり\u3000いんさつ\u3000したり\u3000できるよ。");

bool IsEmptySlot(const TProblem& p)
{
    return p.Number == kEmptyMark && p.Dividend == kEmptyMark && p.Divisor == kEmptyMark
           && p.EnteredQuotient == kEmptyMark && p.EnteredRemainder == kEmptyMark && p.Quotient == kEmptyMark
           && p.Remainder == kEmptyMark;
}

bool SameSlot(const TProblem& a, const TProblem& b)
{
    return a.Number == b.Number && a.Dividend == b.Dividend && a.Divisor == b.Divisor
           && a.EnteredQuotient == b.EnteredQuotient && a.EnteredRemainder == b.EnteredRemainder
           && a.Quotient == b.Quotient && a.Remainder == b.Remainder;
}

// The way a check is asked for.
enum class Check { Button, EnterInRemainder };

void AskForCheck(Check how)
{
    if (how == Check::Button) {
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    } else {
        Form1->Edit4->setFocus();
        QTest::keyClick(Form1->Edit4, Qt::Key_Return);
    }
}

void AllEntriesEmpty()
{
    for (QLineEdit* e : {Form1->Edit1, Form1->Edit2, static_cast<QLineEdit*>(Form1->Edit3),
                         static_cast<QLineEdit*>(Form1->Edit4)})
        QVERIFY2(e->text().isEmpty(), qPrintable(e->accessibleName()));
}
}  // namespace

Q_DECLARE_METATYPE(Check)

class TestPracticeRun : public QObject {
    Q_OBJECT

    std::unique_ptr<PracticeFixture> fixture;

    // Answers the problem shown through the check button, right or wrong; the
    // verdict is closed by the dialog log.
    void Answer(bool right)
    {
        const TProblem& p = Shown();
        Form1->Edit3->setText(QString::number(right ? p.Quotient : p.Quotient % 9 + 1));
        Form1->Edit4->setText(QString::number(p.Remainder));
        Form1->Button4->click();
    }

private slots:
    void initTestCase() { PrepareLook(); }
    void init()
    {
        fixture = std::make_unique<PracticeFixture>();
        QVERIFY(fixture->ready);
    }
    void cleanup() { fixture.reset(); }

    void passingOver()
    {
        TForm1* f = Form1;
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        f->Edit3->setText(QStringLiteral("3"));
        f->Edit4->setText(QStringLiteral("1"));
        QTest::mouseClick(f->Button1, Qt::LeftButton);

        QCOMPARE(ProblemNo, 2);
        QCOMPARE(Problems[1].EnteredQuotient, kEmptyMark);
        QCOMPARE(Problems[1].EnteredRemainder, kEmptyMark);
        QCOMPARE(AnsweredCount(), 1);
        QVERIFY(!IsMarkedRight(Problems[1]));
        QCOMPARE(f->Edit1->text(), QString::number(Problems[2].Dividend));
        QCOMPARE(f->Label5->text(), QStringLiteral("2"));
        // What the pupil had typed stays.
        QCOMPARE(f->Edit3->text(), QStringLiteral("3"));
        QCOMPARE(f->Edit4->text(), QStringLiteral("1"));
        QVERIFY(fixture->dialogs.seen.empty());
    }

    // A digit left in the quotient entry when the start button passes the
    // problem over is typed over, not added to: the answer judged is the one
    // typed after.
    void leftoverQuotientIsTypedOver()
    {
        TForm1* f = Form1;
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        QTest::keyClick(f->Edit3, '5');
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        QCOMPARE(ProblemNo, 2);
        QCOMPARE(QApplication::focusWidget(), f->Edit3);
        QTest::keyClick(f->Edit3, '7');
        QCOMPARE(f->Edit3->text(), QStringLiteral("7"));
        QTest::keyClick(f->Edit3, Qt::Key_Return);
        ModalHelper verdict = PressEnterInNextDialog();
        QTest::keyClick(f->Edit4, Qt::Key_Return);
        QVERIFY(verdict.Answered());
        QCOMPARE(Problems[2].EnteredQuotient, 7);
    }

    // The start button reseeds from the time of day it is pressed at: the
    // same time gives the same run of problems, another time another run,
    // whatever came before.
    void startReseedsFromTheClock()
    {
        TForm1* f = Form1;
        fixture->dialogs.closeEveryDialog = true;
        const auto runStartedAt = [&](TimeOfDay now) {
            f->Clock = [now] { return now; };
            QTest::mouseClick(f->Button3, Qt::LeftButton);
            QTest::mouseClick(f->Button1, Qt::LeftButton);
            QStringList run;
            for (int n = 0; n < 20; ++n) {
                run << f->Edit1->text() + QLatin1Char('/') + f->Edit2->text();
                Answer(true);
            }
            return run;
        };
        const QStringList morning = runStartedAt({9, 41, 7, 250});
        const QStringList again = runStartedAt({9, 41, 7, 250});
        const QStringList later = runStartedAt({9, 41, 7, 251});
        QCOMPARE(again, morning);
        QVERIFY2(later != morning, qPrintable(later.join(' ')));
    }

    void startingOver()
    {
        TForm1* f = Form1;
        fixture->dialogs.closeEveryDialog = true;
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        Answer(true);
        Answer(false);
        QCOMPARE(f->Label5->text(), QStringLiteral("3"));
        QCOMPARE(f->Label6->text(), QStringLiteral("1"));
        f->Edit3->setText(QStringLiteral("2"));
        f->Edit4->setText(QStringLiteral("1"));

        QTest::mouseClick(f->Button3, Qt::LeftButton);

        AllEntriesEmpty();
        // The tallies keep their numbers until the next problem is drawn.
        QCOMPARE(f->Label5->text(), QStringLiteral("3"));
        QCOMPARE(f->Label6->text(), QStringLiteral("1"));
        QCOMPARE(ProblemNo, 0);
        QCOMPARE(CorrectCount, 0);
        for (int k : {0, 1, 2, 3})
            QVERIFY(IsEmptySlot(Problems[static_cast<std::size_t>(k)]));
        QCOMPARE(fixture->dialogs.seen.size(), std::size_t{2});

        QTest::mouseClick(f->Button1, Qt::LeftButton);
        QCOMPARE(f->Label5->text(), QStringLiteral("1"));
        QCOMPARE(f->Label6->text(), QStringLiteral("0"));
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
        TForm1* f = Form1;
        fixture->dialogs.closeEveryDialog = true;
        if (afterStartOver) {
            QTest::mouseClick(f->Button1, Qt::LeftButton);
            QTest::mouseClick(f->Button3, Qt::LeftButton);
        }
        f->Edit3->setText(quotient);
        f->Edit4->setText(QStringLiteral("2"));

        AskForCheck(how);

        QCOMPARE(fixture->dialogs.seen.size(), std::size_t{1});
        const SeenDialog& seen = fixture->dialogs.seen.front();
        QCOMPARE(seen.className, QStringLiteral("QMessageBox"));
        QCOMPARE(seen.text, kPressStart);
        QCOMPARE(seen.title, AppTitle());
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons.size(), 1);
        // Nothing judged, stored or drawn.
        QCOMPARE(ProblemNo, 0);
        QCOMPARE(CorrectCount, 0);
        QVERIFY(IsEmptySlot(Problems[0]));
        QVERIFY(IsEmptySlot(Problems[1]));
        QCOMPARE(fixture->beeps, 0);
        QCOMPARE(f->Edit3->text(), quotient);
        QCOMPARE(f->Edit4->text(), QStringLiteral("2"));
    }

    void fullRunOfAnswers()
    {
        TForm1* f = Form1;
        fixture->dialogs.closeEveryDialog = true;
        QTest::mouseClick(f->Button1, Qt::LeftButton);
        int rights = 0;
        for (int n = 1; n <= kMaxProblems; ++n) {
            QCOMPARE(ProblemNo, n);
            const bool right = n % 3 != 0;
            rights += right ? 1 : 0;
            Answer(right);
        }
        // Every answer had its verdict, and the run ended with the message.
        QCOMPARE(fixture->dialogs.Count(QStringLiteral("TForm3")), rights);
        QCOMPARE(fixture->dialogs.Count(QStringLiteral("TForm4")), kMaxProblems - rights);
        QCOMPARE(fixture->dialogs.seen.back().text, kRunFull);
        QCOMPARE(fixture->dialogs.seen.back().icon, QMessageBox::NoIcon);
        QCOMPARE(fixture->dialogs.seen.back().title, AppTitle());
        QCOMPARE(ProblemNo, kMaxProblems);
        QCOMPARE(CorrectCount, rights);
        QCOMPARE(AnsweredCount(), kMaxProblems);
        QCOMPARE(f->Label5->text(), QStringLiteral("500"));
        QCOMPARE(f->Label6->text(), QString::number(rights));
        AllEntriesEmpty();
        // The tally shows all three digits.
        QVERIFY(f->Label5->width() >= f->Label5->sizeHint().width());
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
        TForm1* f = Form1;
        fixture->dialogs.closeEveryDialog = true;
        for (int n = 1; n <= kMaxProblems; ++n)
            f->Button1->click();
        QCOMPARE(ProblemNo, kMaxProblems);
        QVERIFY(fixture->dialogs.seen.empty());
        if (lastAnswered)
            Answer(true);
        else
            f->Button1->click();
        QCOMPARE(fixture->dialogs.seen.back().text, kRunFull);
        QCOMPARE(ProblemNo, kMaxProblems);
        QCOMPARE(f->Label5->text(), QStringLiteral("500"));
        QCOMPARE(f->Label6->text(), lastAnswered ? QStringLiteral("1") : QStringLiteral("0"));
        AllEntriesEmpty();
        const TProblem last = Problems[kMaxProblems];
        const std::size_t shown = fixture->dialogs.seen.size();

        // Every further check, and the start button, only repeat the message.
        f->Edit3->setText(QStringLiteral("5"));
        f->Edit4->setText(QStringLiteral("1"));
        AskForCheck(Check::Button);
        AskForCheck(Check::EnterInRemainder);
        f->Button1->click();
        QCOMPARE(fixture->dialogs.seen.size(), shown + 3);
        for (std::size_t i = shown; i < shown + 3; ++i)
            QCOMPARE(fixture->dialogs.seen[i].text, kRunFull);
        QCOMPARE(ProblemNo, kMaxProblems);
        QCOMPARE(CorrectCount, lastAnswered ? 1 : 0);
        QVERIFY(SameSlot(Problems[kMaxProblems], last));
        QCOMPARE(fixture->beeps, 0);

        // Until the pupil starts over.
        f->Button3->click();
        QCOMPARE(f->Label5->text(), QStringLiteral("500"));
        QCOMPARE(ProblemNo, 0);
        f->Button1->click();
        QCOMPARE(ProblemNo, 1);
        QCOMPARE(f->Label5->text(), QStringLiteral("1"));
        QCOMPARE(f->Edit1->text(), QString::number(Problems[1].Dividend));
        QCOMPARE(fixture->dialogs.seen.size(), shown + 3);
    }
};

QTEST_MAIN(TestPracticeRun)
#include "tst_practice_run.moc"

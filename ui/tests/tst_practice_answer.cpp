// SPDX-License-Identifier: GPL-3.0-or-later
// One answer on the practice window, from the keys the pupil types to the
// verdict and the next problem, and the ways an answer is refused.
#include "EntryEdit.h"
#include "MessageBoxes.h"
#include "PracticeFixture.h"
#include "Unit4.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {
const QString kAnswerPlease = QStringLiteral("こたえを\u3000いれてね。");

}  // namespace

class TestPracticeAnswer : public QObject {
    Q_OBJECT

    std::unique_ptr<PracticeFixture> fixture;

    void Start()
    {
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(ProblemNo, 1);
    }

private slots:
    void initTestCase() { PrepareLook(); }
    void init()
    {
        fixture = std::make_unique<PracticeFixture>();
        QVERIFY(fixture->ready);
    }
    void cleanup() { fixture.reset(); }

    void keyboardAlone_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("right answer") << true;
        QTest::newRow("wrong answer") << false;
    }

    void keyboardAlone()
    {
        QFETCH(bool, right);
        TForm1* f = Form1;
        QCOMPARE(QApplication::focusWidget(), f->Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(ProblemNo, 1);
        QCOMPARE(QApplication::focusWidget(), f->Edit3);

        const TProblem first = Shown();
        const int quotient = right ? first.Quotient : first.Quotient + 1;
        QTest::keyClicks(QApplication::focusWidget(), QString::number(quotient));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->Edit4);
        QCOMPARE(f->Edit3->text(), QString::number(quotient));
        QCOMPARE(fixture->beeps, 0);
        QVERIFY(fixture->dialogs.seen.empty());

        QTest::keyClicks(QApplication::focusWidget(), QString::number(first.Remainder));
        ModalHelper verdict = PressEnterInNextDialog();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QVERIFY(verdict.Answered());
        QCOMPARE(verdict.AnsweredClass(), right ? QStringLiteral("TForm3") : QStringLiteral("TForm4"));
        QCOMPARE(Problems[1].EnteredQuotient, quotient);
        QCOMPARE(Problems[1].EnteredRemainder, first.Remainder);
        QCOMPARE(ProblemNo, 2);
        QCOMPARE(f->Edit1->text(), QString::number(Problems[2].Dividend));
        QCOMPARE(f->Edit2->text(), QString::number(Problems[2].Divisor));
        QVERIFY(f->Edit3->text().isEmpty());
        QVERIFY(f->Edit4->text().isEmpty());
        QCOMPARE(f->Label5->text(), QStringLiteral("2"));
        QCOMPARE(f->Label6->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
        QTRY_COMPARE(QApplication::focusWidget(), f->Edit3);
        QCOMPARE(fixture->dialogs.seen.size(), std::size_t{1});
    }

    void rightAnswerCountsOnceTheDialogIsClosed()
    {
        Start();
        Form1->Edit3->setText(QString::number(Shown().Quotient));
        Form1->Edit4->setText(QString::number(Shown().Remainder));
        QString tallyWhileOpen;
        int countWhileOpen = -1;
        ModalHelper ring = PressEnterInNextDialog([&](QWidget*) {
            tallyWhileOpen = Form1->Label6->text();
            countWhileOpen = CorrectCount;
        });
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QVERIFY(ring.Answered());
        QCOMPARE(ring.AnsweredClass(), QStringLiteral("TForm3"));
        QCOMPARE(tallyWhileOpen, QStringLiteral("0"));
        QCOMPARE(countWhileOpen, 0);
        QCOMPARE(CorrectCount, 1);
        QCOMPARE(Form1->Label6->text(), QStringLiteral("1"));
    }

    void judgement_data()
    {
        QTest::addColumn<int>("dividend");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QString>("remainder");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("line");  // the wrong-answer line, if wrong

        QTest::newRow("8 ÷ 2, 4 and no remainder typed") << 8 << 2 << "4" << "" << true << "";
        QTest::newRow("9 ÷ 2, 4 and no remainder typed") << 9 << 2 << "4" << "" << false
                                                         << QStringLiteral("こたえは[ 4 あまり 1 ]です。");
        QTest::newRow("17 ÷ 3 answered right") << 17 << 3 << "5" << "2" << true << "";
        QTest::newRow("17 ÷ 3, wrong quotient") << 17 << 3 << "4" << "2" << false
                                                << QStringLiteral("こたえは[ 5 あまり 2 ]です。");
        QTest::newRow("17 ÷ 3, wrong remainder") << 17 << 3 << "5" << "1" << false
                                                 << QStringLiteral("こたえは[ 5 あまり 2 ]です。");
        QTest::newRow("17 ÷ 3 in full-width digits") << 17 << 3 << QStringLiteral("５") << QStringLiteral("２")
                                                     << true << "";
        QTest::newRow("sign and leading blank") << 17 << 3 << "+5" << " 2" << true << "";
        QTest::newRow("remainder -1 is taken, and wrong") << 17 << 3 << "5" << "-1" << false
                                                          << QStringLiteral("こたえは[ 5 あまり 2 ]です。");
        QTest::newRow("full-width minus in the remainder") << 17 << 3 << "5" << QStringLiteral("－１") << false
                                                           << QStringLiteral("こたえは[ 5 あまり 2 ]です。");
    }

    void judgement()
    {
        QFETCH(int, dividend);
        QFETCH(int, divisor);
        QFETCH(QString, quotient);
        QFETCH(QString, remainder);
        QFETCH(bool, right);
        QFETCH(QString, line);
        Start();
        MakeShownProblem(dividend, divisor);
        Form1->Edit3->setText(quotient);
        Form1->Edit4->setText(remainder);
        QString shownLine;
        ModalHelper verdict = PressEnterInNextDialog([&](QWidget* modal) {
            if (auto* cross = qobject_cast<TForm4*>(modal))
                shownLine = cross->Label1->text();
        });
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QVERIFY(verdict.Answered());
        QCOMPARE(verdict.AnsweredClass(), right ? QStringLiteral("TForm3") : QStringLiteral("TForm4"));
        QCOMPARE(shownLine, line);
        QCOMPARE(CorrectCount, right ? 1 : 0);
        QCOMPARE(ProblemNo, 2);
    }

    void fullWidthDigitsTyped()
    {
        Start();
        MakeShownProblem(17, 3);
        TForm1* f = Form1;
        TypeCharacter(f->Edit3, QChar(0xFF15), Qt::Key_5);  // ５
        QCOMPARE(f->Edit3->text(), QStringLiteral("５"));
        QTest::keyClick(f->Edit3, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->Edit4);
        TypeCharacter(f->Edit4, QChar(0xFF12), Qt::Key_2);  // ２
        ModalHelper verdict = PressEnterInNextDialog();
        QTest::keyClick(f->Edit4, Qt::Key_Return);
        QCOMPARE(verdict.AnsweredClass(), QStringLiteral("TForm3"));
        QCOMPARE(Problems[1].EnteredQuotient, 5);
        QCOMPARE(Problems[1].EnteredRemainder, 2);

        // A full-width minus one is minus one, and so refused as a quotient.
        fixture->dialogs.closeEveryDialog = true;
        TypeCharacter(f->Edit3, QChar(0xFF0D), Qt::Key_Minus);  // －
        TypeCharacter(f->Edit3, QChar(0xFF11), Qt::Key_1);      // １
        QCOMPARE(f->Edit3->text(), QStringLiteral("－１"));
        QTest::mouseClick(f->Button4, Qt::LeftButton);
        QCOMPARE(fixture->beeps, 1);
        QVERIFY(f->Edit3->text().isEmpty());
        QCOMPARE(ProblemNo, 2);
    }

    void refusedQuotient_data()
    {
        QTest::addColumn<QString>("quotient");
        QTest::newRow("letters") << "ab";
        QTest::newRow("minus one") << "-1";
        QTest::newRow("empty") << "";
        QTest::newRow("full-width minus one") << QStringLiteral("－１");
        QTest::newRow("hexadecimal") << "$A";
        QTest::newRow("trailing blank") << "5 ";
    }

    void refusedQuotient()
    {
        QFETCH(QString, quotient);
        Start();
        TForm1* f = Form1;
        // Something stored before shows that the refused text is not stored.
        StoreQuotient(7);
        f->Edit3->setText(quotient);
        f->Edit4->setText(QStringLiteral("3"));
        const QString dividend = f->Edit1->text();
        fixture->dialogs.closeEveryDialog = true;

        QTest::mouseClick(f->Button4, Qt::LeftButton);

        QCOMPARE(fixture->beeps, 1);
        QVERIFY(fixture->dialogs.seen.empty());
        QVERIFY(f->Edit3->text().isEmpty());
        QCOMPARE(f->Edit4->text(), QStringLiteral("3"));
        QCOMPARE(Shown().EnteredQuotient, 7);
        QCOMPARE(Shown().EnteredRemainder, kEmptyMark);
        QCOMPARE(ProblemNo, 1);
        QCOMPARE(f->Edit1->text(), dividend);
        QCOMPARE(QApplication::focusWidget(), f->Button4);
    }

    void remainderNotANumber_data()
    {
        QTest::addColumn<QString>("remainder");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "ab" << QStringLiteral("'ab' は整数ではありません.");
        QTest::newRow("a blank") << " " << QStringLiteral("' ' は整数ではありません.");
        QTest::newRow("full-width letter") << QStringLiteral("ａ") << QStringLiteral("'ａ' は整数ではありません.");
    }

    void remainderNotANumber()
    {
        QFETCH(QString, remainder);
        QFETCH(QString, message);
        Start();
        TForm1* f = Form1;
        f->Edit3->setText(QStringLiteral("4"));
        f->Edit4->setText(remainder);
        f->Edit4->setFocus();
        ModalHelper box = PressEnterInNextDialog();
        QTest::keyClick(f->Edit4, Qt::Key_Return);

        QVERIFY(box.Answered());
        QCOMPARE(fixture->dialogs.seen.size(), std::size_t{1});
        const SeenDialog& seen = fixture->dialogs.seen.front();
        QCOMPARE(seen.className, QStringLiteral("QMessageBox"));
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, AppTitle());
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons.size(), 1);
        // The quotient is stored; nothing is judged and nothing moves on.
        QCOMPARE(Shown().EnteredQuotient, 4);
        QCOMPARE(Shown().EnteredRemainder, kEmptyMark);
        QCOMPARE(ProblemNo, 1);
        QCOMPARE(f->Edit3->text(), QStringLiteral("4"));
        QCOMPARE(f->Edit4->text(), remainder);
        QCOMPARE(fixture->beeps, 0);

        // The pupil corrects the remainder and checks again.
        f->Edit4->setText(QString::number(Shown().Remainder));
        f->Edit3->setText(QString::number(Shown().Quotient));
        ModalHelper verdict = PressEnterInNextDialog();
        QTest::keyClick(f->Edit4, Qt::Key_Return);
        QCOMPARE(verdict.AnsweredClass(), QStringLiteral("TForm3"));
        QCOMPARE(ProblemNo, 2);
    }

    void enterWithoutQuotient_data()
    {
        QTest::addColumn<bool>("inRemainder");
        QTest::newRow("Enter in the quotient entry") << false;
        QTest::newRow("Enter in the remainder entry") << true;
    }

    void enterWithoutQuotient()
    {
        QFETCH(bool, inRemainder);
        Start();
        TForm1* f = Form1;
        QLineEdit* entry = inRemainder ? static_cast<QLineEdit*>(f->Edit4) : static_cast<QLineEdit*>(f->Edit3);
        if (inRemainder)
            f->Edit4->setText(QStringLiteral("2"));
        entry->setFocus();
        ModalHelper box = PressEnterInNextDialog();
        QTest::keyClick(entry, Qt::Key_Return);

        QVERIFY(box.Answered());
        QCOMPARE(fixture->dialogs.seen.size(), std::size_t{1});
        const SeenDialog& seen = fixture->dialogs.seen.front();
        QCOMPARE(seen.text, kAnswerPlease);
        QCOMPARE(seen.title, AppTitle());
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(entry));
        QCOMPARE(ProblemNo, 1);
        QCOMPARE(Shown().EnteredQuotient, kEmptyMark);
        QCOMPARE(Shown().EnteredRemainder, kEmptyMark);
        QCOMPARE(f->Edit4->text(), inRemainder ? QStringLiteral("2") : QString());
        QCOMPARE(fixture->beeps, 0);
    }

    void enterInRemainderWithoutRemainderChecks()
    {
        Start();
        MakeShownProblem(8, 2);
        QTest::keyClick(Form1->Edit3, '4');
        QTest::keyClick(Form1->Edit3, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit4);
        ModalHelper verdict = PressEnterInNextDialog();
        QTest::keyClick(Form1->Edit4, Qt::Key_Return);
        QCOMPARE(verdict.AnsweredClass(), QStringLiteral("TForm3"));
        QCOMPARE(Problems[1].EnteredRemainder, 0);
    }

    void otherKeysReachTheEntries()
    {
        // The entries do not filter what is typed; the check does.
        Start();
        QTest::keyClicks(Form1->Edit3, QStringLiteral("a"));
        QTest::keyClicks(Form1->Edit4, QStringLiteral("b"));
        QCOMPARE(Form1->Edit3->text(), QStringLiteral("a"));
        QCOMPARE(Form1->Edit4->text(), QStringLiteral("b"));
        QTest::keyClick(Form1->Edit3, Qt::Key_Backspace);
        QVERIFY(Form1->Edit3->text().isEmpty());
    }
};

QTEST_MAIN(TestPracticeAnswer)
#include "tst_practice_answer.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// One answer on the practice window, from the keys the pupil types to the
// verdict and the next problem, and the ways an answer is refused.
#include "MessageBoxes.h"
#include "PracticeFixture.h"
#include "RightAnswerDialog.h"
#include "WrongAnswerDialog.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {
const QString kAnswerPlease = QStringLiteral("こたえを\u3000いれてね。");
const QString kRightAnswerDialog = QString::fromLatin1(RightAnswerDialog::staticMetaObject.className());
const QString kWrongAnswerDialog = QString::fromLatin1(WrongAnswerDialog::staticMetaObject.className());

}  // namespace

class TestPracticeAnswer : public QObject {
    Q_OBJECT

    std::unique_ptr<PracticeFixture> fixture;

    void Start(const std::vector<ShownDivision>& first = {})
    {
        if (first.empty())
            QTest::mouseClick(fixture->practice.startButton, Qt::LeftButton);
        else
            fixture->StartWith(first);
        QCOMPARE(fixture->Run().ShownNumber(), 1);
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
        const PracticeControls& f = fixture->practice;
        QCOMPARE(QApplication::focusWidget(), f.startButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(fixture->Run().ShownNumber(), 1);
        QCOMPARE(QApplication::focusWidget(), f.quotientEdit);

        const Problem first = fixture->Shown();
        const int quotient = right ? first.quotient : first.quotient + 1;
        QTest::keyClicks(QApplication::focusWidget(), QString::number(quotient));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.remainderEdit);
        QCOMPARE(f.quotientEdit->text(), QString::number(quotient));
        QCOMPARE(fixture->beeps, 0);
        QVERIFY(fixture->dialogs.seen.empty());

        QTest::keyClicks(QApplication::focusWidget(), QString::number(first.remainder));
        auto verdict = PressEnterInNext<VerdictDialog>();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QVERIFY(verdict.Answered());
        QCOMPARE(verdict.AnsweredClass(), right ? kRightAnswerDialog : kWrongAnswerDialog);
        QCOMPARE(fixture->Answered(1).enteredQuotient, quotient);
        QCOMPARE(fixture->Answered(1).enteredRemainder, first.remainder);
        QCOMPARE(fixture->Run().ShownNumber(), 2);
        QCOMPARE(f.dividendField->text(), QString::number(fixture->Answered(2).dividend));
        QCOMPARE(f.divisorField->text(), QString::number(fixture->Answered(2).divisor));
        QVERIFY(f.quotientEdit->text().isEmpty());
        QVERIFY(f.remainderEdit->text().isEmpty());
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("2"));
        QCOMPARE(f.rightCountLabel->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
        QTRY_COMPARE(QApplication::focusWidget(), f.quotientEdit);
        QCOMPARE(fixture->dialogs.seen.size(), std::size_t{1});
    }

    void rightAnswerCountsOnceTheDialogIsClosed()
    {
        Start();
        fixture->practice.quotientEdit->setText(QString::number(fixture->Shown().quotient));
        fixture->practice.remainderEdit->setText(QString::number(fixture->Shown().remainder));
        QString tallyWhileOpen;
        int countWhileOpen = -1;
        auto ring = PressEnterInNext<RightAnswerDialog>([&](QWidget*) {
            tallyWhileOpen = fixture->practice.rightCountLabel->text();
            countWhileOpen = fixture->Run().RightCount();
        });
        QTest::mouseClick(fixture->practice.checkButton, Qt::LeftButton);
        QVERIFY(ring.Answered());
        QCOMPARE(ring.AnsweredClass(), kRightAnswerDialog);
        QCOMPARE(tallyWhileOpen, QStringLiteral("0"));
        QCOMPARE(countWhileOpen, 0);
        QCOMPARE(fixture->Run().RightCount(), 1);
        QCOMPARE(fixture->practice.rightCountLabel->text(), QStringLiteral("1"));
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
        // 4 × 3 + 5 and 3 × 2 + 2 give the dividend back, but a remainder
        // is smaller than the divisor.
        QTest::newRow("17 ÷ 3, remainder larger than the divisor") << 17 << 3 << "4" << "5" << false
                                                                  << QStringLiteral("こたえは[ 5 あまり 2 ]です。");
        QTest::newRow("8 ÷ 2, remainder as large as the divisor") << 8 << 2 << "3" << "2" << false
                                                                 << QStringLiteral("こたえは[ 4 あまり 0 ]です。");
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
        Start({{dividend, divisor}});
        fixture->practice.quotientEdit->setText(quotient);
        fixture->practice.remainderEdit->setText(remainder);
        QString shownLine;
        auto verdict = PressEnterInNext<VerdictDialog>([&](VerdictDialog* modal) {
            if (qobject_cast<WrongAnswerDialog*>(modal))
                shownLine = Control<QLabel>(modal, "Label1")->text();
        });
        QTest::mouseClick(fixture->practice.checkButton, Qt::LeftButton);
        QVERIFY(verdict.Answered());
        QCOMPARE(verdict.AnsweredClass(), right ? kRightAnswerDialog : kWrongAnswerDialog);
        QCOMPARE(shownLine, line);
        QCOMPARE(fixture->Run().RightCount(), right ? 1 : 0);
        QCOMPARE(fixture->practice.rightCountLabel->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(fixture->Run().ShownNumber(), 2);
    }

    void fullWidthDigitsTyped()
    {
        Start({{17, 3}});
        const PracticeControls& f = fixture->practice;
        TypeCharacter(f.quotientEdit, QChar(0xFF15), Qt::Key_5);  // ５
        QCOMPARE(f.quotientEdit->text(), QStringLiteral("５"));
        QTest::keyClick(f.quotientEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.remainderEdit);
        TypeCharacter(f.remainderEdit, QChar(0xFF12), Qt::Key_2);  // ２
        auto verdict = PressEnterInNext<VerdictDialog>();
        QTest::keyClick(f.remainderEdit, Qt::Key_Return);
        QCOMPARE(verdict.AnsweredClass(), kRightAnswerDialog);
        QCOMPARE(fixture->Answered(1).enteredQuotient, 5);
        QCOMPARE(fixture->Answered(1).enteredRemainder, 2);

        // A full-width minus one is minus one, and so refused as a quotient.
        fixture->dialogs.closeEveryDialog = true;
        TypeCharacter(f.quotientEdit, QChar(0xFF0D), Qt::Key_Minus);  // －
        TypeCharacter(f.quotientEdit, QChar(0xFF11), Qt::Key_1);      // １
        QCOMPARE(f.quotientEdit->text(), QStringLiteral("－１"));
        QTest::mouseClick(f.checkButton, Qt::LeftButton);
        QCOMPARE(fixture->beeps, 1);
        QVERIFY(f.quotientEdit->text().isEmpty());
        QCOMPARE(fixture->Run().ShownNumber(), 2);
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
        const PracticeControls& f = fixture->practice;
        // Something stored before shows that the refused text is not stored:
        // a check whose remainder is not a number stores the quotient.
        f.quotientEdit->setText(QStringLiteral("7"));
        f.remainderEdit->setText(QStringLiteral("x"));
        {
            auto errorBox = PressEnterInNext<QMessageBox>();
            QTest::mouseClick(f.checkButton, Qt::LeftButton);
        }
        fixture->dialogs.seen.clear();
        QCOMPARE(fixture->Shown().enteredQuotient, 7);
        QTRY_VERIFY(f.window->isActiveWindow());
        f.quotientEdit->setText(quotient);
        f.remainderEdit->setText(QStringLiteral("3"));
        const QString dividend = f.dividendField->text();
        fixture->dialogs.closeEveryDialog = true;

        QTest::mouseClick(f.checkButton, Qt::LeftButton);

        QCOMPARE(fixture->beeps, 1);
        QVERIFY(fixture->dialogs.seen.empty());
        QVERIFY(f.quotientEdit->text().isEmpty());
        QCOMPARE(f.remainderEdit->text(), QStringLiteral("3"));
        QCOMPARE(fixture->Shown().enteredQuotient, 7);
        QCOMPARE(fixture->Shown().enteredRemainder, kEmptyMark);
        QCOMPARE(fixture->Run().ShownNumber(), 1);
        QCOMPARE(f.dividendField->text(), dividend);
        QCOMPARE(QApplication::focusWidget(), f.checkButton);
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
        const PracticeControls& f = fixture->practice;
        f.quotientEdit->setText(QStringLiteral("4"));
        f.remainderEdit->setText(remainder);
        f.remainderEdit->setFocus();
        auto box = PressEnterInNext<QMessageBox>();
        QTest::keyClick(f.remainderEdit, Qt::Key_Return);

        QVERIFY(box.Answered());
        QCOMPARE(fixture->dialogs.seen.size(), std::size_t{1});
        const SeenDialog& seen = fixture->dialogs.seen.front();
        QCOMPARE(seen.className, QStringLiteral("QMessageBox"));
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, AppTitle());
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons.size(), 1);
        // The quotient is stored; nothing is judged and nothing moves on.
        QCOMPARE(fixture->Shown().enteredQuotient, 4);
        QCOMPARE(fixture->Shown().enteredRemainder, kEmptyMark);
        QCOMPARE(fixture->Run().ShownNumber(), 1);
        QCOMPARE(f.quotientEdit->text(), QStringLiteral("4"));
        QCOMPARE(f.remainderEdit->text(), remainder);
        QCOMPARE(fixture->beeps, 0);

        // The pupil corrects the remainder and checks again.
        f.remainderEdit->setText(QString::number(fixture->Shown().remainder));
        f.quotientEdit->setText(QString::number(fixture->Shown().quotient));
        auto verdict = PressEnterInNext<VerdictDialog>();
        QTest::keyClick(f.remainderEdit, Qt::Key_Return);
        QCOMPARE(verdict.AnsweredClass(), kRightAnswerDialog);
        QCOMPARE(fixture->Run().ShownNumber(), 2);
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
        const PracticeControls& f = fixture->practice;
        QLineEdit* entry = inRemainder ? static_cast<QLineEdit*>(f.remainderEdit) : static_cast<QLineEdit*>(f.quotientEdit);
        if (inRemainder)
            f.remainderEdit->setText(QStringLiteral("2"));
        entry->setFocus();
        auto box = PressEnterInNext<QMessageBox>();
        QTest::keyClick(entry, Qt::Key_Return);

        QVERIFY(box.Answered());
        QCOMPARE(fixture->dialogs.seen.size(), std::size_t{1});
        const SeenDialog& seen = fixture->dialogs.seen.front();
        QCOMPARE(seen.text, kAnswerPlease);
        QCOMPARE(seen.title, AppTitle());
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(entry));
        QCOMPARE(fixture->Run().ShownNumber(), 1);
        QCOMPARE(fixture->Shown().enteredQuotient, kEmptyMark);
        QCOMPARE(fixture->Shown().enteredRemainder, kEmptyMark);
        QCOMPARE(f.remainderEdit->text(), inRemainder ? QStringLiteral("2") : QString());
        QCOMPARE(fixture->beeps, 0);
    }

    void enterInRemainderWithoutRemainderChecks()
    {
        Start({{8, 2}});
        QTest::keyClick(fixture->practice.quotientEdit, '4');
        QTest::keyClick(fixture->practice.quotientEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), fixture->practice.remainderEdit);
        auto verdict = PressEnterInNext<VerdictDialog>();
        QTest::keyClick(fixture->practice.remainderEdit, Qt::Key_Return);
        QCOMPARE(verdict.AnsweredClass(), kRightAnswerDialog);
        QCOMPARE(fixture->Answered(1).enteredRemainder, 0);
    }

    void otherKeysReachTheEntries()
    {
        // The entries do not filter what is typed; the check does.
        Start();
        QTest::keyClicks(fixture->practice.quotientEdit, QStringLiteral("a"));
        QTest::keyClicks(fixture->practice.remainderEdit, QStringLiteral("b"));
        QCOMPARE(fixture->practice.quotientEdit->text(), QStringLiteral("a"));
        QCOMPARE(fixture->practice.remainderEdit->text(), QStringLiteral("b"));
        QTest::keyClick(fixture->practice.quotientEdit, Qt::Key_Backspace);
        QVERIFY(fixture->practice.quotientEdit->text().isEmpty());
    }
};

QTEST_MAIN(TestPracticeAnswer)
#include "tst_practice_answer.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// One answer on the practice window, from the keys the pupil types to the
// verdict and the next problem, and the ways an answer is refused.
#include "PracticeFixture.h"
#include "desktop/MessageBoxes.h"
#include "ui/RightAnswerDialog.h"
#include "ui/WrongAnswerDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <memory>

using namespace mokupita;

namespace {
const QString kAnswerPlease = QStringLiteral("こたえを\u3000いれてね。");
const QString kRightAnswerDialog = QString::fromLatin1(RightAnswerDialog::staticMetaObject.className());
const QString kWrongAnswerDialog = QString::fromLatin1(WrongAnswerDialog::staticMetaObject.className());

}  // namespace

class TestPracticeAnswer : public PracticeTest {
    Q_OBJECT

    void start(const std::vector<ShownDivision>& first = {})
    {
        if (first.empty())
            QTest::mouseClick(m_fixture->practice.startButton, Qt::LeftButton);
        else
            m_fixture->startWith(first);
        QCOMPARE(m_fixture->drill().shownNumber(), 1);
    }

private slots:
    // Each Enter of the run is the main Enter, or the keypad's, which many
    // pupils use as they type the digits on the keypad.
    void keyboardAlone_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<Qt::Key>("enter");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("right answer, main Enter") << true << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::newRow("right answer, keypad Enter")
            << true << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("wrong answer, main Enter") << false << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::newRow("wrong answer, keypad Enter")
            << false << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }

    void keyboardAlone()
    {
        QFETCH(bool, right);
        QFETCH(Qt::Key, enter);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        const PracticeControls& f = m_fixture->practice;
        QCOMPARE(QApplication::focusWidget(), f.startButton);
        QTest::keyClick(QApplication::focusWidget(), enter, modifiers);
        QCOMPARE(m_fixture->drill().shownNumber(), 1);
        QCOMPARE(QApplication::focusWidget(), f.quotientEdit);

        const Problem first = m_fixture->shown();
        const int quotient = right ? first.quotient : first.quotient + 1;
        QTest::keyClicks(QApplication::focusWidget(), QString::number(quotient));
        QTest::keyClick(QApplication::focusWidget(), enter, modifiers);
        QCOMPARE(QApplication::focusWidget(), f.remainderEdit);
        QCOMPARE(f.quotientEdit->text(), QString::number(quotient));
        QCOMPARE(m_fixture->beeps, 0);
        QVERIFY(m_fixture->dialogs.seen.empty());

        QTest::keyClicks(QApplication::focusWidget(), QString::number(first.remainder));
        ModalAnswer<VerdictDialog> verdict(
            [&](VerdictDialog* modal) { QTest::keyClick(keyTarget(modal), enter, modifiers); });
        QTest::keyClick(QApplication::focusWidget(), enter, modifiers);

        QVERIFY(verdict.answered());
        QCOMPARE(verdict.answeredClass(), right ? kRightAnswerDialog : kWrongAnswerDialog);
        QCOMPARE(m_fixture->answered(1).enteredQuotient, quotient);
        QCOMPARE(m_fixture->answered(1).enteredRemainder, first.remainder);
        QCOMPARE(m_fixture->drill().shownNumber(), 2);
        QCOMPARE(f.dividendField->text(), QString::number(m_fixture->answered(2).dividend));
        QCOMPARE(f.divisorField->text(), QString::number(m_fixture->answered(2).divisor));
        QVERIFY(f.quotientEdit->text().isEmpty());
        QVERIFY(f.remainderEdit->text().isEmpty());
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("2"));
        QCOMPARE(f.rightCountLabel->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
        QTRY_COMPARE(QApplication::focusWidget(), f.quotientEdit);
        QCOMPARE(m_fixture->dialogs.seen.size(), std::size_t{1});
    }

    void rightAnswerCountsOnceTheDialogIsClosed()
    {
        start();
        m_fixture->practice.quotientEdit->setText(QString::number(m_fixture->shown().quotient));
        m_fixture->practice.remainderEdit->setText(QString::number(m_fixture->shown().remainder));
        QString tallyWhileOpen;
        int countWhileOpen = -1;
        auto ring = pressEnterInNext<RightAnswerDialog>([&](QWidget*) {
            tallyWhileOpen = m_fixture->practice.rightCountLabel->text();
            countWhileOpen = m_fixture->drill().rightCount();
        });
        QTest::mouseClick(m_fixture->practice.checkButton, Qt::LeftButton);
        QVERIFY(ring.answered());
        QCOMPARE(ring.answeredClass(), kRightAnswerDialog);
        QCOMPARE(tallyWhileOpen, QStringLiteral("0"));
        QCOMPARE(countWhileOpen, 0);
        QCOMPARE(m_fixture->drill().rightCount(), 1);
        QCOMPARE(m_fixture->practice.rightCountLabel->text(), QStringLiteral("1"));
    }

    void judgement_data()
    {
        QTest::addColumn<int>("dividend");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QString>("remainder");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("line");  // the wrong-answer line, if wrong

        QTest::newRow("8 ÷ 2, 4 and no remainder typed") << 8 << 2 << "4"
                                                         << "" << true << "";
        QTest::newRow("9 ÷ 2, 4 and no remainder typed")
            << 9 << 2 << "4"
            << "" << false << QStringLiteral("こたえは[ 4 あまり 1 ]です。");
        QTest::newRow("17 ÷ 3 answered right") << 17 << 3 << "5"
                                               << "2" << true << "";
        QTest::newRow("17 ÷ 3, wrong quotient") << 17 << 3 << "4"
                                                << "2" << false << QStringLiteral("こたえは[ 5 あまり 2 ]です。");
        QTest::newRow("17 ÷ 3, wrong remainder") << 17 << 3 << "5"
                                                 << "1" << false << QStringLiteral("こたえは[ 5 あまり 2 ]です。");
        QTest::newRow("17 ÷ 3 in full-width digits")
            << 17 << 3 << QStringLiteral("５") << QStringLiteral("２") << true << "";
        QTest::newRow("sign and leading blank") << 17 << 3 << "+5"
                                                << " 2" << true << "";
        // 4 × 3 + 5 and 3 × 2 + 2 give the dividend back, but a remainder
        // is smaller than the divisor.
        QTest::newRow("17 ÷ 3, remainder larger than the divisor")
            << 17 << 3 << "4"
            << "5" << false << QStringLiteral("こたえは[ 5 あまり 2 ]です。");
        QTest::newRow("8 ÷ 2, remainder as large as the divisor")
            << 8 << 2 << "3"
            << "2" << false << QStringLiteral("こたえは[ 4 あまり 0 ]です。");
        QTest::newRow("remainder -1 is taken, and wrong")
            << 17 << 3 << "5"
            << "-1" << false << QStringLiteral("こたえは[ 5 あまり 2 ]です。");
        QTest::newRow("full-width minus in the remainder")
            << 17 << 3 << "5" << QStringLiteral("－１") << false << QStringLiteral("こたえは[ 5 あまり 2 ]です。");
    }

    void judgement()
    {
        QFETCH(int, dividend);
        QFETCH(int, divisor);
        QFETCH(QString, quotient);
        QFETCH(QString, remainder);
        QFETCH(bool, right);
        QFETCH(QString, line);
        start({{dividend, divisor}});
        m_fixture->practice.quotientEdit->setText(quotient);
        m_fixture->practice.remainderEdit->setText(remainder);
        QString shownLine;
        auto verdict = pressEnterInNext<VerdictDialog>([&](VerdictDialog* modal) {
            if (qobject_cast<WrongAnswerDialog*>(modal))
                shownLine = control<QLabel>(modal, "Label1")->text();
        });
        QTest::mouseClick(m_fixture->practice.checkButton, Qt::LeftButton);
        QVERIFY(verdict.answered());
        QCOMPARE(verdict.answeredClass(), right ? kRightAnswerDialog : kWrongAnswerDialog);
        QCOMPARE(shownLine, line);
        QCOMPARE(m_fixture->drill().rightCount(), right ? 1 : 0);
        QCOMPARE(m_fixture->practice.rightCountLabel->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(m_fixture->drill().shownNumber(), 2);
    }

    void fullWidthDigitsTyped()
    {
        start({{17, 3}});
        const PracticeControls& f = m_fixture->practice;
        typeCharacter(f.quotientEdit, QChar(0xFF15), Qt::Key_5);  // ５
        QCOMPARE(f.quotientEdit->text(), QStringLiteral("５"));
        QTest::keyClick(f.quotientEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f.remainderEdit);
        typeCharacter(f.remainderEdit, QChar(0xFF12), Qt::Key_2);  // ２
        auto verdict = pressEnterInNext<VerdictDialog>();
        QTest::keyClick(f.remainderEdit, Qt::Key_Return);
        QCOMPARE(verdict.answeredClass(), kRightAnswerDialog);
        QCOMPARE(m_fixture->answered(1).enteredQuotient, 5);
        QCOMPARE(m_fixture->answered(1).enteredRemainder, 2);

        // A full-width minus one is minus one, and so refused as a quotient.
        m_fixture->dialogs.closeEveryDialog = true;
        typeCharacter(f.quotientEdit, QChar(0xFF0D), Qt::Key_Minus);  // －
        typeCharacter(f.quotientEdit, QChar(0xFF11), Qt::Key_1);      // １
        QCOMPARE(f.quotientEdit->text(), QStringLiteral("－１"));
        QTest::mouseClick(f.checkButton, Qt::LeftButton);
        QCOMPARE(m_fixture->beeps, 1);
        QVERIFY(f.quotientEdit->text().isEmpty());
        QCOMPARE(m_fixture->drill().shownNumber(), 2);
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
        start();
        const PracticeControls& f = m_fixture->practice;
        // Something stored before shows that the refused text is not stored:
        // a check whose remainder is not a number stores the quotient.
        f.quotientEdit->setText(QStringLiteral("7"));
        f.remainderEdit->setText(QStringLiteral("x"));
        {
            auto errorBox = pressEnterInNext<QMessageBox>();
            QTest::mouseClick(f.checkButton, Qt::LeftButton);
        }
        m_fixture->dialogs.seen.clear();
        QCOMPARE(m_fixture->shown().enteredQuotient, 7);
        QTRY_VERIFY(f.window->isActiveWindow());
        f.quotientEdit->setText(quotient);
        f.remainderEdit->setText(QStringLiteral("3"));
        const QString dividend = f.dividendField->text();
        m_fixture->dialogs.closeEveryDialog = true;

        QTest::mouseClick(f.checkButton, Qt::LeftButton);

        QCOMPARE(m_fixture->beeps, 1);
        QVERIFY(m_fixture->dialogs.seen.empty());
        QVERIFY(f.quotientEdit->text().isEmpty());
        QCOMPARE(f.remainderEdit->text(), QStringLiteral("3"));
        QCOMPARE(m_fixture->shown().enteredQuotient, 7);
        QCOMPARE(m_fixture->shown().enteredRemainder, kEmptyMark);
        QCOMPARE(m_fixture->drill().shownNumber(), 1);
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
        start();
        const PracticeControls& f = m_fixture->practice;
        f.quotientEdit->setText(QStringLiteral("4"));
        f.remainderEdit->setText(remainder);
        f.remainderEdit->setFocus();
        auto box = pressEnterInNext<QMessageBox>();
        QTest::keyClick(f.remainderEdit, Qt::Key_Return);

        QVERIFY(box.answered());
        QCOMPARE(m_fixture->dialogs.seen.size(), std::size_t{1});
        const SeenDialog& seen = m_fixture->dialogs.seen.front();
        QCOMPARE(seen.className, QStringLiteral("QMessageBox"));
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, appTitle());
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons.size(), 1);
        // The quotient is stored; nothing is judged and nothing moves on.
        QCOMPARE(m_fixture->shown().enteredQuotient, 4);
        QCOMPARE(m_fixture->shown().enteredRemainder, kEmptyMark);
        QCOMPARE(m_fixture->drill().shownNumber(), 1);
        QCOMPARE(f.quotientEdit->text(), QStringLiteral("4"));
        QCOMPARE(f.remainderEdit->text(), remainder);
        QCOMPARE(m_fixture->beeps, 0);

        // The pupil corrects the remainder and checks again.
        f.remainderEdit->setText(QString::number(m_fixture->shown().remainder));
        f.quotientEdit->setText(QString::number(m_fixture->shown().quotient));
        auto verdict = pressEnterInNext<VerdictDialog>();
        QTest::keyClick(f.remainderEdit, Qt::Key_Return);
        QCOMPARE(verdict.answeredClass(), kRightAnswerDialog);
        QCOMPARE(m_fixture->drill().shownNumber(), 2);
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
        start();
        const PracticeControls& f = m_fixture->practice;
        QLineEdit* entry =
            inRemainder ? static_cast<QLineEdit*>(f.remainderEdit) : static_cast<QLineEdit*>(f.quotientEdit);
        if (inRemainder)
            f.remainderEdit->setText(QStringLiteral("2"));
        entry->setFocus();
        // Refused, the Enter goes on to the entry as an ordinary key.
        QSignalSpy passedOn(entry, &QLineEdit::returnPressed);
        auto box = pressEnterInNext<QMessageBox>();
        QTest::keyClick(entry, Qt::Key_Return);

        QVERIFY(box.answered());
        QCOMPARE(passedOn.count(), 1);
        QCOMPARE(m_fixture->dialogs.seen.size(), std::size_t{1});
        const SeenDialog& seen = m_fixture->dialogs.seen.front();
        QCOMPARE(seen.text, kAnswerPlease);
        QCOMPARE(seen.title, appTitle());
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons.size(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(entry));
        QCOMPARE(m_fixture->drill().shownNumber(), 1);
        QCOMPARE(m_fixture->shown().enteredQuotient, kEmptyMark);
        QCOMPARE(m_fixture->shown().enteredRemainder, kEmptyMark);
        QCOMPARE(f.remainderEdit->text(), inRemainder ? QStringLiteral("2") : QString());
        QCOMPARE(m_fixture->beeps, 0);
    }

    void enterInRemainderWithoutRemainderChecks()
    {
        start({{8, 2}});
        // Taken, the Enters go no further than the window.
        QSignalSpy quotientPassedOn(m_fixture->practice.quotientEdit, &QLineEdit::returnPressed);
        QSignalSpy remainderPassedOn(m_fixture->practice.remainderEdit, &QLineEdit::returnPressed);
        QTest::keyClick(m_fixture->practice.quotientEdit, '4');
        QTest::keyClick(m_fixture->practice.quotientEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_fixture->practice.remainderEdit);
        auto verdict = pressEnterInNext<VerdictDialog>();
        QTest::keyClick(m_fixture->practice.remainderEdit, Qt::Key_Return);
        QCOMPARE(verdict.answeredClass(), kRightAnswerDialog);
        QCOMPARE(quotientPassedOn.count(), 0);
        QCOMPARE(remainderPassedOn.count(), 0);
        QCOMPARE(m_fixture->answered(1).enteredRemainder, 0);
    }

    void otherKeysReachTheEntries()
    {
        // The entries do not filter what is typed; the check does.
        start();
        QTest::keyClicks(m_fixture->practice.quotientEdit, QStringLiteral("a"));
        QTest::keyClicks(m_fixture->practice.remainderEdit, QStringLiteral("b"));
        QCOMPARE(m_fixture->practice.quotientEdit->text(), QStringLiteral("a"));
        QCOMPARE(m_fixture->practice.remainderEdit->text(), QStringLiteral("b"));
        QTest::keyClick(m_fixture->practice.quotientEdit, Qt::Key_Backspace);
        QVERIFY(m_fixture->practice.quotientEdit->text().isEmpty());
    }
};

QTEST_MAIN(TestPracticeAnswer)
#include "tst_practice_answer.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving the program: the quit button's question, and the window's close box.
#include "PracticeFixture.h"

#include <QSignalSpy>

#include <memory>

using namespace mokupita;

namespace {
QAbstractButton* buttonCalled(QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == caption)
            return b;
    return nullptr;
}
}  // namespace

class TestPracticeQuit : public PracticeTest {
    Q_OBJECT

private slots:
    void quitQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("Yes") << "yes" << true;
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("Alt+Y") << "alt-y" << true;
        QTest::newRow("No") << "no" << false;
        QTest::newRow("Esc") << "esc" << false;
        QTest::newRow("Alt+N") << "alt-n" << false;
        QTest::newRow("close box of the question") << "close box" << true;
    }

    void quitQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, quits);
        const PracticeControls& f = m_fixture->practice;
        f.startButton->click();
        f.quotientEdit->setText(QStringLiteral("3"));
        const int shownProblem = m_fixture->drill().shownNumber();
        QSignalSpy closed(&m_fixture->program.practice(), &PracticeWindow::closed);

        QString title, text, defaultCaption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList captions;
        ModalAnswer<QMessageBox> helper([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            if (box->defaultButton())
                defaultCaption = box->defaultButton()->text();
            if (answer == QLatin1String("yes"))
                QTest::mouseClick(buttonCalled(box, QStringLiteral("はい(&Y)")), Qt::LeftButton);
            else if (answer == QLatin1String("no"))
                QTest::mouseClick(buttonCalled(box, QStringLiteral("いいえ(&N)")), Qt::LeftButton);
            else if (answer == QLatin1String("enter"))
                QTest::keyClick(keyTarget(box), Qt::Key_Return);
            else if (answer == QLatin1String("esc"))
                QTest::keyClick(keyTarget(box), Qt::Key_Escape);
            else if (answer == QLatin1String("alt-y"))
                QTest::keyClick(keyTarget(box), Qt::Key_Y, Qt::AltModifier);
            else if (answer == QLatin1String("alt-n"))
                QTest::keyClick(keyTarget(box), Qt::Key_N, Qt::AltModifier);
            else
                box->close();
        });
        f.quitButton->setFocus();
        QTest::keyClick(f.quitButton, Qt::Key_Return);

        QVERIFY(helper.answered());
        QCOMPARE(title, QStringLiteral("確認"));
        QCOMPARE(text, QStringLiteral("本当に終了しますか"));
        QCOMPARE(icon, QMessageBox::Question);
        captions.sort();
        QCOMPARE(captions, (QStringList{QStringLiteral("いいえ(&N)"), QStringLiteral("はい(&Y)")}));
        QCOMPARE(defaultCaption, QStringLiteral("はい(&Y)"));
        QCOMPARE(closed.count(), quits ? 1 : 0);
        QCOMPARE(f.window->isVisible(), !quits);
        if (!quits) {
            // Everything stays as it was.
            QCOMPARE(m_fixture->drill().shownNumber(), shownProblem);
            QCOMPARE(f.quotientEdit->text(), QStringLiteral("3"));
        }
    }

    void closeBoxQuitsWithoutAsking()
    {
        m_fixture->dialogs.closeEveryDialog = true;
        QSignalSpy closed(&m_fixture->program.practice(), &PracticeWindow::closed);
        m_fixture->practice.window->close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_fixture->practice.window->isVisible());
        QVERIFY(m_fixture->dialogs.seen.empty());
    }
};

QTEST_MAIN(TestPracticeQuit)
#include "tst_practice_quit.moc"

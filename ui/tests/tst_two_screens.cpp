// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's laptop with a projector beside it: every window comes up in
// the middle of the screen that holds the practice window, frame included.
// Run on the off-screen platform with two screens side by side.
#include "PracticeFixture.h"
#include "ui/NamePrompt.h"
#include "ui/ResultsWindow.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>

#include <functional>
#include <memory>

using namespace mokupita;

namespace {

enum class Opens { RightVerdict, WrongVerdict, NamePrompt, ResultsWindow, MessageBox, SaveDialog, QuitQuestion };

// Where a window stood once it was up.
struct Placement {
    bool seen = false;
    QRect frame;
    QString screen;
};

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

QString offCentre(const Placement& placed, const QScreen* screen)
{
    const QPoint off = placed.frame.center() - screen->availableGeometry().center();
    return QStringLiteral("frame %1,%2 %3x%4 on %5, off the centre of %6 by %7,%8")
        .arg(placed.frame.x())
        .arg(placed.frame.y())
        .arg(placed.frame.width())
        .arg(placed.frame.height())
        .arg(placed.screen, screen->name())
        .arg(off.x())
        .arg(off.y());
}

bool centred(const Placement& placed, const QScreen* screen)
{
    const QPoint off = placed.frame.center() - screen->availableGeometry().center();
    return placed.screen == screen->name() && std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

}  // namespace

Q_DECLARE_METATYPE(Opens)

class TestTwoScreens : public PracticeTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PracticeTest::initTestCase();
        QVERIFY2(QGuiApplication::screens().size() == 2, "the off-screen platform was not given two screens");
    }

    void practiceWindowOpensInTheMiddleOfItsScreen()
    {
        const Placement placed{true, m_fixture->practice.window->frameGeometry(),
                               m_fixture->practice.window->screen()->name()};
        QScreen* primary = QGuiApplication::primaryScreen();
        QVERIFY2(centred(placed, primary), qPrintable(offCentre(placed, primary)));
        // The frame is part of what is centred.
        QVERIFY(m_fixture->practice.window->frameGeometry() != m_fixture->practice.window->geometry());
    }

    void windowsFollowThePracticeWindow_data()
    {
        QTest::addColumn<Opens>("opens");
        QTest::addColumn<QString>("screen");
        const auto rows = [](const char* name, Opens opens) {
            for (const char* screen : {"laptop", "projector"})
                QTest::addRow("%s, practice window on the %s", name, screen) << opens << QString::fromLatin1(screen);
        };
        rows("right-answer dialog", Opens::RightVerdict);
        rows("wrong-answer dialog", Opens::WrongVerdict);
        rows("name prompt", Opens::NamePrompt);
        rows("results window", Opens::ResultsWindow);
        rows("message box", Opens::MessageBox);
        rows("save dialog", Opens::SaveDialog);
        rows("quit question", Opens::QuitQuestion);
    }

    void windowsFollowThePracticeWindow()
    {
        QFETCH(Opens, opens);
        QFETCH(QString, screen);
        QScreen* target = screenNamed(screen);
        QVERIFY(target);
        // The teacher drags the practice window to that screen.
        QTest::mouseClick(m_fixture->practice.startButton, Qt::LeftButton);
        m_fixture->practice.window->move(target->availableGeometry().topLeft() + QPoint(40, 30));
        QTRY_COMPARE(m_fixture->practice.window->screen(), target);

        Placement placed;
        const auto look = [&placed](QWidget* modal) {
            placed = {true, modal->frameGeometry(), modal->screen()->name()};
        };
        // Closes the window looked at, or answers what comes before it.
        std::shared_ptr<ModalAnswer<ResultsWindow>> then;
        ModalAnswer<QDialog> helper([&](QDialog* modal) {
            switch (opens) {
            case Opens::NamePrompt:
                look(modal);
                then = std::make_shared<ModalAnswer<ResultsWindow>>([](ResultsWindow* results) { results->close(); });
                modal->close();
                return;
            case Opens::ResultsWindow:
                then = std::make_shared<ModalAnswer<ResultsWindow>>([&](ResultsWindow* results) {
                    look(results);
                    results->close();
                });
                modal->close();
                return;
            case Opens::QuitQuestion:
                look(modal);
                QTest::keyClick(modal, Qt::Key_Escape);
                return;
            default:
                look(modal);
                modal->close();
                return;
            }
        });
        const Problem& shown = m_fixture->shown();
        switch (opens) {
        case Opens::RightVerdict:
        case Opens::WrongVerdict:
            m_fixture->practice.quotientEdit->setText(
                QString::number(opens == Opens::RightVerdict ? shown.quotient : shown.quotient % 9 + 1));
            m_fixture->practice.remainderEdit->setText(QString::number(shown.remainder));
            QTest::mouseClick(m_fixture->practice.checkButton, Qt::LeftButton);
            break;
        case Opens::NamePrompt:
        case Opens::ResultsWindow:
            QTest::mouseClick(m_fixture->practice.resultsButton, Qt::LeftButton);
            break;
        case Opens::MessageBox:
            m_fixture->practice.quotientEdit->clear();
            QTest::keyClick(m_fixture->practice.quotientEdit, Qt::Key_Return);
            break;
        case Opens::SaveDialog:
            QTest::mouseClick(m_fixture->practice.saveButton, Qt::LeftButton);
            break;
        case Opens::QuitQuestion:
            QTest::mouseClick(m_fixture->practice.quitButton, Qt::LeftButton);
            break;
        }
        QVERIFY(helper.answered());
        QVERIFY(placed.seen);
        QVERIFY2(centred(placed, target), qPrintable(offCentre(placed, target)));
        QVERIFY(m_fixture->practice.window->isVisible());
    }
};

QTEST_MAIN(TestTwoScreens)
#include "tst_two_screens.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's laptop with a projector beside it: every window comes up in
// the middle of the screen that holds the practice window, frame included.
// Run on the off-screen platform with two screens side by side.
#include "NamePrompt.h"
#include "PracticeFixture.h"
#include "Unit5.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>

#include <functional>
#include <memory>

namespace {

enum class Opens { RightVerdict, WrongVerdict, NamePrompt, ResultsWindow, MessageBox, SaveDialog, QuitQuestion };

// Where a window stood once it was up.
struct Placement {
    bool seen = false;
    QRect frame;
    QString screen;
};

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

QString OffCentre(const Placement& placed, const QScreen* screen)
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

bool Centred(const Placement& placed, const QScreen* screen)
{
    const QPoint off = placed.frame.center() - screen->availableGeometry().center();
    return placed.screen == screen->name() && std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

}  // namespace

Q_DECLARE_METATYPE(Opens)

class TestTwoScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<PracticeFixture> fixture;

private slots:
    void initTestCase()
    {
        PrepareLook();
        QVERIFY2(QGuiApplication::screens().size() == 2, "the off-screen platform was not given two screens");
    }
    void init()
    {
        fixture = std::make_unique<PracticeFixture>();
        QVERIFY(fixture->ready);
    }
    void cleanup() { fixture.reset(); }

    void practiceWindowOpensInTheMiddleOfItsScreen()
    {
        const Placement placed{true, Form1->frameGeometry(), Form1->screen()->name()};
        QScreen* primary = QGuiApplication::primaryScreen();
        QVERIFY2(Centred(placed, primary), qPrintable(OffCentre(placed, primary)));
        // The frame is part of what is centred.
        QVERIFY(Form1->frameGeometry() != Form1->geometry());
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
        QScreen* target = ScreenNamed(screen);
        QVERIFY(target);
        // The teacher drags the practice window to that screen.
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        Form1->move(target->availableGeometry().topLeft() + QPoint(40, 30));
        QTRY_COMPARE(Form1->screen(), target);

        Placement placed;
        const auto look = [&placed](QWidget* modal) {
            placed = {true, modal->frameGeometry(), modal->screen()->name()};
        };
        // Closes the window looked at, or answers what comes before it.
        std::shared_ptr<ModalHelper> then;
        ModalHelper helper([&](QWidget* modal) {
            switch (opens) {
            case Opens::NamePrompt:
                look(modal);
                then = std::make_shared<ModalHelper>([](QWidget* results) { results->close(); }, "TForm5");
                modal->close();
                return;
            case Opens::ResultsWindow:
                then = std::make_shared<ModalHelper>(
                    [&](QWidget* results) {
                        look(results);
                        results->close();
                    },
                    "TForm5");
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
        const TProblem& shown = Shown();
        switch (opens) {
        case Opens::RightVerdict:
        case Opens::WrongVerdict:
            Form1->Edit3->setText(QString::number(opens == Opens::RightVerdict ? shown.Quotient : shown.Quotient % 9 + 1));
            Form1->Edit4->setText(QString::number(shown.Remainder));
            QTest::mouseClick(Form1->Button4, Qt::LeftButton);
            break;
        case Opens::NamePrompt:
        case Opens::ResultsWindow:
            QTest::mouseClick(Form1->Button6, Qt::LeftButton);
            break;
        case Opens::MessageBox:
            Form1->Edit3->clear();
            QTest::keyClick(Form1->Edit3, Qt::Key_Return);
            break;
        case Opens::SaveDialog:
            QTest::mouseClick(Form1->Button5, Qt::LeftButton);
            break;
        case Opens::QuitQuestion:
            QTest::mouseClick(Form1->Button2, Qt::LeftButton);
            break;
        }
        QVERIFY(helper.Answered());
        QVERIFY(placed.seen);
        QVERIFY2(Centred(placed, target), qPrintable(OffCentre(placed, target)));
        QVERIFY(Form1->isVisible());
    }
};

QTEST_MAIN(TestTwoScreens)
#include "tst_two_screens.moc"

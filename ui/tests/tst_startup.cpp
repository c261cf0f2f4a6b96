// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program as start-up runs it: the window set, the look, the
// event loop, and the exit status once the practice window closes. Each case
// is one run of RunProgram; the checks run inside its event loop.
#include "Fonts.h"
#include "ModalAnswer.h"
#include "PracticeControls.h"
#include "PracticeWindow.h"
#include "ResultsWindow.h"
#include "RightAnswerDialog.h"
#include "Startup.h"
#include "WrongAnswerDialog.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

int failures = 0;
std::function<void()> scenario;
// The practice window of the last run, to see that it is gone with the run.
QPointer<QWidget> lastPracticeWindow;

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

// Runs once the application object exists, inside RunProgram.
void StartScenario()
{
    QTimer::singleShot(0, [] { scenario(); });
}
Q_COREAPP_STARTUP_FUNCTION(StartScenario)

// The program's windows, found by their type.
struct Windows {
    PracticeWindow* practice = TopLevelWindow<PracticeWindow>();
    RightAnswerDialog* rightAnswer = TopLevelWindow<RightAnswerDialog>();
    WrongAnswerDialog* wrongAnswer = TopLevelWindow<WrongAnswerDialog>();
    ResultsWindow* results = TopLevelWindow<ResultsWindow>();
};

Windows CheckShownWindowSet()
{
    const Windows w;
    lastPracticeWindow = w.practice;
    Check(w.practice && w.rightAnswer && w.wrongAnswer && w.results, "the four windows exist");
    if (!w.practice || !w.rightAnswer || !w.wrongAnswer || !w.results)
        return w;
    Check(w.practice->isVisible(), "the practice window is shown");
    Check(!w.rightAnswer->isVisible() && !w.wrongAnswer->isVisible() && !w.results->isVisible(),
          "the other windows are hidden");
    Check(QFontInfo(QApplication::font()).pixelSize() == 12, "the default font has 12-pixel characters");
    Check(QApplication::font().family() == kPGothic, "the default face");
    const PracticeControls controls(w.practice);
    Check(controls.problemCountLabel->text() == QStringLiteral("0") && controls.rightCountLabel->text() == QStringLiteral("0")
              && controls.dividendField->text().isEmpty(),
          "the drill starts empty");
    Check(w.practice->focusWidget() == controls.startButton, "the focus is on the start button");
    return w;
}

int Run()
{
    char name[] = "tst_startup";
    char* argv[] = {name, nullptr};
    int argc = 1;
    return RunProgram(argc, argv);
}

}  // namespace

int main()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");

    // The window's close box ends the program at once.
    scenario = [] {
        const Windows w = CheckShownWindowSet();
        if (w.practice)
            w.practice->close();
    };
    int status = Run();
    Check(status == 0, "exit status 0 after the close box");
    Check(!lastPracticeWindow, "the windows are gone after the run");

    // The quit button, answered Yes by Enter.
    scenario = [] {
        const Windows w = CheckShownWindowSet();
        if (!w.practice)
            return;
        const PracticeControls controls(w.practice);
        controls.startButton->click();
        ModalAnswer<QMessageBox> yes([](QMessageBox* modal) {
            Check(modal->windowTitle() == QStringLiteral("確認"), "the quit question");
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
        });
        controls.quitButton->click();
        Check(yes.Answered(), "the quit question was asked");
    };
    status = Run();
    Check(status == 0, "exit status 0 after the quit button");

    if (failures == 0)
        std::printf("PASS: start-up\n");
    return failures == 0 ? 0 : 1;
}

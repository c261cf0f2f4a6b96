// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program as start-up runs it: the window set, the look, the
// event loop, and the exit status once the practice window closes. Each case
// is one run of RunProgram; the checks run inside its event loop.
#include "Fonts.h"
#include "ModalHelper.h"
#include "Startup.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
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

void CheckShownWindowSet()
{
    Check(Form1 && Form3 && Form4, "the three windows exist");
    Check(Form1->isVisible(), "the practice window is shown");
    Check(!Form3->isVisible() && !Form4->isVisible(), "the answer dialogs are hidden");
    Check(QFontInfo(QApplication::font()).pixelSize() == 12, "the default font has 12-pixel characters");
    Check(QApplication::font().family() == kPGothic, "the default face");
    Check(ProblemNo == 0 && CorrectCount == 0, "the drill starts empty");
    Check(Form1->focusWidget() == Form1->Button1, "the focus is on the start button");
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
        CheckShownWindowSet();
        Form1->close();
    };
    int status = Run();
    Check(status == 0, "exit status 0 after the close box");
    Check(!Form1 && !Form3 && !Form4, "the windows are gone after the run");

    // The quit button, answered Yes by Enter.
    scenario = [] {
        CheckShownWindowSet();
        Form1->Button1->click();
        ModalHelper yes([](QWidget* modal) {
            Check(modal->windowTitle() == QStringLiteral("確認"), "the quit question");
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
        });
        Form1->Button2->click();
        Check(yes.Answered(), "the quit question was asked");
    };
    status = Run();
    Check(status == 0, "exit status 0 after the quit button");

    if (failures == 0)
        std::printf("PASS: start-up\n");
    return failures == 0 ? 0 : 1;
}

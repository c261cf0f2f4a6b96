// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program as start-up runs it: the window set, the look, the
// event loop, and the exit status once the practice window closes. Each case
// is one run of RunProgram; the checks run inside its event loop, from its
// first turn on, before the practice window has painted anything.
#include "Fonts.h"
#include "ModalAnswer.h"
#include "NamePrompt.h"
#include "PracticeControls.h"
#include "PracticeWindow.h"
#include "ResultsWindow.h"
#include "RightAnswerDialog.h"
#include "Startup.h"
#include "WrongAnswerDialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// The windows the practice window opens are built right after its first
// picture; start-up is over once they are there.
bool StartupOver()
{
    return QTest::qWaitFor([] { return Windows().results != nullptr; });
}

Windows CheckShownWindowSet()
{
    Check(StartupOver(), "the windows the practice window opens are built once it is on screen");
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

// The answer to the problem on screen, as a pupil works it out; with
// `wrong`, a wrong quotient.
std::pair<QString, QString> AnswerShown(const PracticeControls& controls, bool wrong)
{
    const int dividend = controls.dividendField->text().toInt();
    const int divisor = controls.divisorField->text().toInt();
    const int quotient = dividend / divisor + (wrong ? 1 : 0);
    return {QString::number(quotient), QString::number(dividend % divisor)};
}

// What the pupil can reach at once, before the practice window has painted
// anything and so before the windows it opens are built.
enum class EarlyKeys { RightAnswer, WrongAnswer, Results };

// Presses the keys for `keys` the moment the practice window is shown and
// checks that the window they lead to opens all the same.
void PressBeforeFirstPicture(EarlyKeys keys)
{
    const Windows w;
    Check(w.practice != nullptr, "the practice window exists");
    if (!w.practice)
        return;
    Check(!w.rightAnswer && !w.wrongAnswer && !w.results,
          "the keys come before the windows the practice window opens are built");
    const PracticeControls controls(w.practice);
    if (keys == EarlyKeys::Results) {
        std::shared_ptr<ModalAnswer<ResultsWindow>> results;
        bool resultsAnswered = false;
        ModalAnswer<NamePrompt> name([&](NamePrompt* prompt) {
            results = std::make_shared<ModalAnswer<ResultsWindow>>([&](ResultsWindow* window) {
                resultsAnswered = true;
                window->close();
            });
            QTest::keyClick(prompt->focusWidget() ? prompt->focusWidget() : prompt, Qt::Key_Return);
        });
        QTest::keyClick(controls.resultsButton, Qt::Key_Return);
        Check(name.Answered(), "the name prompt opened");
        Check(resultsAnswered, "the results window opened");
    } else {
        QTest::keyClick(controls.startButton, Qt::Key_Return);
        const auto [quotient, remainder] = AnswerShown(controls, keys == EarlyKeys::WrongAnswer);
        QTest::keyClicks(controls.quotientEdit, quotient);
        QTest::keyClick(controls.quotientEdit, Qt::Key_Return);
        QTest::keyClicks(controls.remainderEdit, remainder);
        ModalAnswer<VerdictDialog> verdict([](VerdictDialog* dialog) {
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
        });
        QTest::keyClick(controls.remainderEdit, Qt::Key_Return);
        Check(verdict.Answered(), "a verdict opened");
        if (keys == EarlyKeys::RightAnswer)
            Check(verdict.AnsweredA<RightAnswerDialog>(), "the right-answer dialog opened");
        else
            Check(verdict.AnsweredA<WrongAnswerDialog>(), "the wrong-answer dialog opened");
        Check(controls.problemCountLabel->text() == QStringLiteral("2"), "the next problem followed");
    }
    // Whatever was built at once, the rest follows as at any start.
    Check(StartupOver(), "the other windows followed");
    w.practice->close();
}

int Run()
{
    char name[] = "tst_startup";
    char* argv[] = {name, nullptr};
    int argc = 1;
    return RunProgram(argc, argv);
}

// A run started with these arguments after the program's name.
int RunWith(std::vector<std::string> arguments)
{
    std::string name = "tst_startup";
    std::vector<char*> argv{name.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(argv.size()) - 1;
    return RunProgram(argc, argv.data());
}

// The file Qt's file dialog keeps its settings in, as it would be now.
QString FileDialogSettingsFile()
{
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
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

    // A pupil, or a key held down, quicker than the first picture: the
    // windows the keys lead to are built when they are needed.
    for (const EarlyKeys keys : {EarlyKeys::RightAnswer, EarlyKeys::WrongAnswer, EarlyKeys::Results}) {
        scenario = [keys] { PressBeforeFirstPicture(keys); };
        status = Run();
        Check(status == 0, "exit status 0 after keys pressed before the first picture");
    }

    // Qt's own options on the command line change nothing (no style sheet
    // is loaded, the windows are not mirrored), and no argument reaches the
    // program.
    QTemporaryDir scratch;
    Check(scratch.isValid(), "a scratch folder");
    const QString sheet = scratch.filePath(QStringLiteral("yellow.qss"));
    {
        QFile file(sheet);
        Check(file.open(QIODevice::WriteOnly) && file.write("QPushButton { background-color: yellow; }") > 0,
              "the style sheet is written");
    }
    scenario = [] {
        const Windows w = CheckShownWindowSet();
        Check(QCoreApplication::arguments() == QStringList{QStringLiteral("tst_startup")},
              "Qt is handed the program's name alone");
        Check(qApp->styleSheet().isEmpty(), "-stylesheet loads no style sheet");
        Check(QApplication::layoutDirection() == Qt::LeftToRight, "-reverse does not mirror the windows");
        if (w.practice)
            w.practice->close();
    };
    status = RunWith({"-stylesheet", sheet.toStdString(), "-reverse", "kekka.csv"});
    Check(status == 0, "exit status 0 after a start with options");

    // The save dialog writes its settings as it goes with the windows; they
    // stay in the run, whichever way it ends, and the user's config folder
    // (XDG_CONFIG_HOME) gets none.
    const QString userConfig = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("QtProject.conf"));
    QFile::remove(userConfig);
    QString keptIn;
    scenario = [&keptIn] {
        const Windows w = CheckShownWindowSet();
        if (!w.practice)
            return;
        const PracticeControls controls(w.practice);
        keptIn = FileDialogSettingsFile();
        ModalAnswer<QFileDialog> cancel([](QFileDialog* dialog) {
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        });
        controls.saveButton->click();
        Check(cancel.Answered(), "the save dialog opened");
        w.practice->close();
    };
    status = Run();
    Check(status == 0, "exit status 0 after the save dialog");
    Check(!keptIn.isEmpty() && keptIn != userConfig, "the file dialog's settings are kept apart during the run");
    Check(!QFileInfo::exists(keptIn) && !QFileInfo::exists(QFileInfo(keptIn).absolutePath()),
          "the run's settings are gone with it");
    Check(!QFileInfo::exists(userConfig), "the user's config folder gets no settings file");

    if (failures == 0)
        std::printf("PASS: start-up\n");
    return failures == 0 ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program as start-up runs it: the window set, the look, the
// event loop, and the exit status once the practice window closes. Each case
// is one run of runProgram; the checks run inside its event loop, from its
// first turn on, before the practice window has painted anything.
#include "desktop/Fonts.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PracticeControls.h"
#include "ui/NamePrompt.h"
#include "ui/PracticeWindow.h"
#include "ui/ResultsWindow.h"
#include "ui/RightAnswerDialog.h"
#include "ui/Startup.h"
#include "ui/WrongAnswerDialog.h"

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

using namespace mokupita;

namespace {

int failures = 0;
std::function<void()> scenario;
// The practice window of the last run, to see that it is gone with the run.
QPointer<QWidget> lastPracticeWindow;

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

// Runs once the application object exists, inside runProgram.
void startScenario()
{
    QTimer::singleShot(0, [] { scenario(); });
}
Q_COREAPP_STARTUP_FUNCTION(startScenario)

// The program's windows, found by their type.
struct Windows {
    PracticeWindow* practice = topLevelWindow<PracticeWindow>();
    RightAnswerDialog* rightAnswer = topLevelWindow<RightAnswerDialog>();
    WrongAnswerDialog* wrongAnswer = topLevelWindow<WrongAnswerDialog>();
    ResultsWindow* results = topLevelWindow<ResultsWindow>();
};

// The windows the practice window opens are built right after its first
// picture; start-up is over once they are there.
bool startupOver()
{
    return QTest::qWaitFor([] { return Windows().results != nullptr; });
}

Windows checkShownWindowSet()
{
    check(startupOver(), "the windows the practice window opens are built once it is on screen");
    const Windows w;
    lastPracticeWindow = w.practice;
    check(w.practice && w.rightAnswer && w.wrongAnswer && w.results, "the four windows exist");
    if (!w.practice || !w.rightAnswer || !w.wrongAnswer || !w.results)
        return w;
    check(w.practice->isVisible(), "the practice window is shown");
    check(!w.rightAnswer->isVisible() && !w.wrongAnswer->isVisible() && !w.results->isVisible(),
          "the other windows are hidden");
    check(QFontInfo(QApplication::font()).pixelSize() == 12, "the default font has 12-pixel characters");
    check(QApplication::font().family() == kPGothic, "the default face");
    const PracticeControls controls(w.practice);
    check(controls.problemCountLabel->text() == QStringLiteral("0")
              && controls.rightCountLabel->text() == QStringLiteral("0") && controls.dividendField->text().isEmpty(),
          "the drill starts empty");
    check(w.practice->focusWidget() == controls.startButton, "the focus is on the start button");
    return w;
}

// The answer to the problem on screen, as a pupil works it out; with
// `wrong`, a wrong quotient.
std::pair<QString, QString> answerShown(const PracticeControls& controls, bool wrong)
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
void pressBeforeFirstPicture(EarlyKeys keys)
{
    const Windows w;
    check(w.practice != nullptr, "the practice window exists");
    if (!w.practice)
        return;
    check(!w.rightAnswer && !w.wrongAnswer && !w.results,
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
        check(name.answered(), "the name prompt opened");
        check(resultsAnswered, "the results window opened");
    } else {
        QTest::keyClick(controls.startButton, Qt::Key_Return);
        const auto [quotient, remainder] = answerShown(controls, keys == EarlyKeys::WrongAnswer);
        QTest::keyClicks(controls.quotientEdit, quotient);
        QTest::keyClick(controls.quotientEdit, Qt::Key_Return);
        QTest::keyClicks(controls.remainderEdit, remainder);
        ModalAnswer<VerdictDialog> verdict([](VerdictDialog* dialog) {
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
        });
        QTest::keyClick(controls.remainderEdit, Qt::Key_Return);
        check(verdict.answered(), "a verdict opened");
        if (keys == EarlyKeys::RightAnswer)
            check(verdict.answeredA<RightAnswerDialog>(), "the right-answer dialog opened");
        else
            check(verdict.answeredA<WrongAnswerDialog>(), "the wrong-answer dialog opened");
        check(controls.problemCountLabel->text() == QStringLiteral("2"), "the next problem followed");
    }
    // Whatever was built at once, the rest follows as at any start.
    check(startupOver(), "the other windows followed");
    w.practice->close();
}

int runTheProgram()
{
    char name[] = "tst_startup";
    char* argv[] = {name, nullptr};
    int argc = 1;
    return runProgram(argc, argv);
}

// A run started with these arguments after the program's name.
int runWith(std::vector<std::string> arguments)
{
    std::string name = "tst_startup";
    std::vector<char*> argv{name.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(argv.size()) - 1;
    return runProgram(argc, argv.data());
}

// The file Qt's file dialog keeps its settings in, as it would be now.
QString fileDialogSettingsFile()
{
    return QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
}

}  // namespace

int main()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");

    // The window's close box ends the program at once.
    scenario = [] {
        const Windows w = checkShownWindowSet();
        if (w.practice)
            w.practice->close();
    };
    int status = runTheProgram();
    check(status == 0, "exit status 0 after the close box");
    check(!lastPracticeWindow, "the windows are gone after the run");

    // The quit button, answered Yes by Enter.
    scenario = [] {
        const Windows w = checkShownWindowSet();
        if (!w.practice)
            return;
        const PracticeControls controls(w.practice);
        controls.startButton->click();
        ModalAnswer<QMessageBox> yes([](QMessageBox* modal) {
            check(modal->windowTitle() == QStringLiteral("確認"), "the quit question");
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
        });
        controls.quitButton->click();
        check(yes.answered(), "the quit question was asked");
    };
    status = runTheProgram();
    check(status == 0, "exit status 0 after the quit button");

    // A pupil, or a key held down, quicker than the first picture: the
    // windows the keys lead to are built when they are needed.
    for (const EarlyKeys keys : {EarlyKeys::RightAnswer, EarlyKeys::WrongAnswer, EarlyKeys::Results}) {
        scenario = [keys] { pressBeforeFirstPicture(keys); };
        status = runTheProgram();
        check(status == 0, "exit status 0 after keys pressed before the first picture");
    }

    // Qt's own options on the command line change nothing (no style sheet
    // is loaded, the windows are not mirrored), and no argument reaches the
    // program.
    QTemporaryDir scratch;
    check(scratch.isValid(), "a scratch folder");
    const QString sheet = scratch.filePath(QStringLiteral("yellow.qss"));
    {
        QFile file(sheet);
        check(file.open(QIODevice::WriteOnly) && file.write("QPushButton { background-color: yellow; }") > 0,
              "the style sheet is written");
    }
    scenario = [] {
        const Windows w = checkShownWindowSet();
        check(QCoreApplication::arguments() == QStringList{QStringLiteral("tst_startup")},
              "Qt is handed the program's name alone");
        check(qApp->styleSheet().isEmpty(), "-stylesheet loads no style sheet");
        check(QApplication::layoutDirection() == Qt::LeftToRight, "-reverse does not mirror the windows");
        if (w.practice)
            w.practice->close();
    };
    status = runWith({"-stylesheet", sheet.toStdString(), "-reverse", "kekka.csv"});
    check(status == 0, "exit status 0 after a start with options");

    // The save dialog writes its settings as it goes with the windows; they
    // stay in the run, whichever way it ends, and the user's config folder
    // (XDG_CONFIG_HOME) gets none.
    const QString userConfig =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("QtProject.conf"));
    QFile::remove(userConfig);
    QString keptIn;
    scenario = [&keptIn] {
        const Windows w = checkShownWindowSet();
        if (!w.practice)
            return;
        const PracticeControls controls(w.practice);
        keptIn = fileDialogSettingsFile();
        ModalAnswer<QFileDialog> cancel([](QFileDialog* dialog) {
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
        });
        controls.saveButton->click();
        check(cancel.answered(), "the save dialog opened");
        w.practice->close();
    };
    status = runTheProgram();
    check(status == 0, "exit status 0 after the save dialog");
    check(!keptIn.isEmpty() && keptIn != userConfig, "the file dialog's settings are kept apart during the run");
    check(!QFileInfo::exists(keptIn) && !QFileInfo::exists(QFileInfo(keptIn).absolutePath()),
          "the run's settings are gone with it");
    check(!QFileInfo::exists(userConfig), "the user's config folder gets no settings file");

    if (failures == 0)
        std::printf("PASS: start-up\n");
    return failures == 0 ? 0 : 1;
}

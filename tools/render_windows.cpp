// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's windows off screen, each into a PNG file of its client
// area at its own size, so that their look can be checked without a desktop:
//   render_windows [output folder]      (default: out/windows)
// tools/render-windows builds and runs it.
#include "desktop/Fonts.h"
#include "drill/Drill.h"
#include "results/ResultsReport.h"
#include "ui/PracticeDialogs.h"
#include "ui/PracticeWindow.h"
#include "ui/ResultsWindow.h"
#include "ui/RightAnswerDialog.h"
#include "ui/WrongAnswerDialog.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <string>

namespace mokupita {

namespace {

// Every run here is drawn from the same time of day.
TimeOfDay halfPastTen()
{
    return {10, 30, 0, 0};
}

// Five problems: three right, one wrong, one passed over; the sixth shown.
Drill fiveProblems()
{
    Drill drill(halfPastTen);
    drill.reseed();
    for (int k = 1; k <= 5; ++k) {
        const Problem p = drill.drawNext().value();
        if (k == 4)
            continue;
        const int remainder = k == 2 ? p.remainder + 1 : p.remainder;
        if (drill.checkAnswer(std::to_string(p.quotient), std::to_string(remainder)).kind
            == CheckOutcome::Kind::Right)
            drill.countRightAnswer();
    }
    drill.drawNext();
    return drill;
}

}  // namespace

}  // namespace mokupita

using namespace mokupita;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();

    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("out/windows");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "render_windows: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    // The practice window with a problem on screen, its answer typed in.
    Drill drill(halfPastTen);
    PracticeDialogs dialogs{PrinterSource{}};
    PracticeWindow practice(drill, dialogs, [] {});
    WrongAnswerDialog& wrongAnswer = dialogs.wrongAnswer();
    RightAnswerDialog& rightAnswer = dialogs.rightAnswer();
    ResultsWindow& results = dialogs.results();
    practice.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    const Problem shown = drill.shownProblem().value();
    practice.findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QString::number(shown.quotient));
    practice.findChild<QLineEdit*>(QStringLiteral("Edit4"))->setText(QString::number(shown.remainder));

    wrongAnswer.setAnswerLine(QStringLiteral("こたえは[ 5 あまり 2 ]です。"));

    QStringList report;
    for (const std::string& line : reportLines(fiveProblems(), "たろう"))
        report << QString::fromStdString(line);
    results.setReport(report);

    // One line a window, in the order start-up creates them.
    const std::pair<const char*, QWidget*> windows[] = {
        {"form1-practice.png", &practice},
        {"form4-wrong.png", &wrongAnswer},
        {"form3-right.png", &rightAnswer},
        {"form5-results.png", &results},
    };
    int failures = 0;
    for (const auto& [file, widget] : windows) {
        widget->show();
        QCoreApplication::processEvents();
        const QPixmap picture = widget->grab();  // the client area, without the frame
        widget->hide();
        const QString path = QDir(folder).filePath(QString::fromLatin1(file));
        if (picture.save(path, "PNG")) {
            std::printf("%s  %d x %d\n", qPrintable(path), picture.width(), picture.height());
        } else {
            std::fprintf(stderr, "render_windows: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

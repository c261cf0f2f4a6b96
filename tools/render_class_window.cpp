// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the teacher's class window off screen into a PNG file, over a class
// folder of known runs saved by the drill's own writer:
//   render_class_window [picture]   (default: out/windows/class-window.png)
// `tools/render-windows class` builds and runs it.
#include "desktop/FileWriter.h"
#include "desktop/Fonts.h"
#include "drill/Drill.h"
#include "results/ResultsFile.h"
#include "teacher/ChartModule.h"
#include "teacher/ClassRecords.h"
#include "teacher/ClassWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

namespace mokupita {
namespace {

// A run of `count` problems drawn from a time of day of its own: the larger
// divisors answered wrong more often, as a class of beginners does.
Drill playRun(int pupil, int count)
{
    const TimeOfDay start{9, pupil % 60, pupil * 7 % 60, pupil * 37 % 1000};
    Drill run([start] { return start; });
    run.reseed();
    for (int k = 1; k <= count; ++k) {
        const Problem p = run.drawNext().value();
        const bool wrong = (p.divisor >= 7 && (k + pupil) % 3 == 0) || (p.divisor == 6 && (k + pupil) % 5 == 0)
                           || (k + pupil) % 11 == 0;
        const int quotient = wrong ? p.quotient + 1 : p.quotient;
        if (run.checkAnswer(std::to_string(quotient), std::to_string(p.remainder)).kind == CheckOutcome::Kind::Right)
            run.countRightAnswer();
    }
    run.drawNext();
    return run;
}

void saveClass(const QString& folder)
{
    const char* const names[] = {"あおい", "いつき", "かなで", "けんた", "さくら", "しおり", "そうた",
                                 "たくみ", "なつき", "はると", "ひなた", "みお",   "ゆうと", "りこ"};
    // Three lessons; on the last, two pupils have not saved yet.
    const QDate lessons[] = {QDate(2026, 12, 1), QDate(2026, 12, 3), QDate(2026, 12, 8)};
    int lesson = 0;
    for (const QDate& day : lessons) {
        ++lesson;
        int pupil = 0;
        for (const char* name : names) {
            ++pupil;
            if (lesson == 3 && (pupil == 5 || pupil == 11))
                continue;
            const Drill run = playRun(pupil + 20 * lesson, 15 + (pupil + lesson) * 7 % 30);
            const QString path = folder + QStringLiteral("/") + QString::fromUtf8(name)
                                 + day.toString(QStringLiteral("_MMdd")) + QStringLiteral(".csv");
            writeWholeFile(path, QByteArray::fromStdString(resultsFileBytes(resultsFileLines(run))));
            QFile file(path);
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(QDateTime(day, QTime(10, 20 + pupil)), QFileDevice::FileModificationTime);
        }
    }
    // One file that is not a run, as a class folder often holds.
    QFile notes(folder + QStringLiteral("/メモ.csv"));
    if (notes.open(QIODevice::WriteOnly))
        notes.write("\xe3\x83\xa1\xe3\x83\xa2\n");
}

}  // namespace
}  // namespace mokupita

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mokupita::installFontSubstitutions();
    QApplication::setFont(mokupita::pixelFont(mokupita::kPGothic, 12));
    // Made whole before the class folder's parent becomes the current one.
    const QString picture =
        QFileInfo(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("out/windows/class-window.png"))
            .absoluteFilePath();
    QDir().mkpath(QFileInfo(picture).absolutePath());

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "render_class_window: no temporary folder\n");
        return 1;
    }
    // Opened by its name from the folder above it, as `tools/start class
    // 4年2組` opens it there: the window shows the path it was handed, and a
    // temporary folder's path is none a teacher would see.
    const QString classFolder = QStringLiteral("4年2組");
    QDir::setCurrent(folder.path());
    QDir().mkpath(classFolder);
    mokupita::saveClass(classFolder);

    mokupita::ChartModule charts(QStringLiteral(MOKUPITA_BUILT_CHART_MODULE));
    mokupita::ClassWindow window(charts);
    // With "fitted", at the size the window takes on the screen it is on
    // (tools/render-windows hands the off-screen platform a screen of the
    // size asked for).
    if (argc < 3 || std::strcmp(argv[2], "fitted") != 0)
        window.resize(1100, 680);
    QEventLoop loop;
    QObject::connect(&window, &mokupita::ClassWindow::shown, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    window.openPaths({classFolder});
    loop.exec();
    // The newest lesson, as a teacher looks during it.
    if (!window.records()->days().isEmpty())
        window.records()->showDay(window.records()->days().constFirst());
    window.show();
    QCoreApplication::processEvents();
    const QPixmap shot = window.grab();
    if (!shot.save(picture, "PNG")) {
        std::fprintf(stderr, "render_class_window: cannot write %s\n", qPrintable(picture));
        return 1;
    }
    std::printf("%s  %d x %d, %d pupils\n", qPrintable(picture), shot.width(), shot.height(),
                window.sortedPupils()->rowCount());
    return 0;
}

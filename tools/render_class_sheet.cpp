// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the teacher's class sheet of a known class of forty into a PDF
// file, as the print preview would hand it to the printer:
//   render_class_sheet [pdf]   (default: out/windows/class-sheet.pdf)
// `tools/render-windows sheet` builds and runs it, and draws its first page.
#include "desktop/FileWriter.h"
#include "desktop/Fonts.h"
#include "drill/Drill.h"
#include "results/ResultsFile.h"
#include "teacher/ChartModule.h"
#include "teacher/ClassWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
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

// Forty pupils, one run each on one lesson.
void saveClass(const QString& folder)
{
    const QString family = QStringLiteral("あいうえおかきくけこ");
    const QString given[] = {QStringLiteral("さくら"), QStringLiteral("はると"), QStringLiteral("みお"),
                             QStringLiteral("そうた")};
    int pupil = 0;
    for (const QChar first : family)
        for (const QString& name : given) {
            ++pupil;
            const Drill run = playRun(pupil, 15 + pupil * 7 % 30);
            const QString path = folder + u'/' + first + QStringLiteral("の") + name + QStringLiteral(".csv");
            writeWholeFile(path, QByteArray::fromStdString(resultsFileBytes(resultsFileLines(run))));
            QFile file(path);
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(QDateTime(QDate(2026, 12, 8), QTime(10, 10 + pupil)),
                                 QFileDevice::FileModificationTime);
        }
}

}  // namespace
}  // namespace mokupita

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    mokupita::installFontSubstitutions();
    const QString pdf =
        QFileInfo(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("out/windows/class-sheet.pdf"))
            .absoluteFilePath();
    QDir().mkpath(QFileInfo(pdf).absolutePath());

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "render_class_sheet: no temporary folder\n");
        return 1;
    }
    // Opened by its name from the folder above it, as the class window's
    // picture is: a temporary folder's path is none a teacher would see.
    const QString classFolder = QStringLiteral("4年2組");
    QDir::setCurrent(folder.path());
    QDir().mkpath(classFolder);
    mokupita::saveClass(classFolder);

    mokupita::ChartModule charts(QStringLiteral(MOKUPITA_BUILT_CHART_MODULE));
    mokupita::ClassWindow window(charts);
    QEventLoop loop;
    QObject::connect(&window, &mokupita::ClassWindow::shown, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    window.openPaths({classFolder});
    loop.exec();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    window.printSheet(printer);
    std::printf("%s  %d pupils\n", qPrintable(pdf), window.sortedPupils()->rowCount());
    return 0;
}

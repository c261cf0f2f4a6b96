// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's windows off screen, each into a PNG file of its client
// area at its own size, so that their look can be checked without a desktop:
//   render_windows [output folder]      (default: out/windows)
// tools/render-windows builds and runs it.
#include "EntryEdit.h"
#include "Fonts.h"
#include "ResultsReport.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

struct WindowPicture {
    const char* file;
    std::function<std::unique_ptr<QWidget>()> build;
};

// One line a window, in the order start-up creates them.
const WindowPicture kWindows[] = {
    {"form1-practice.png",
     [] {
         // A problem of a fixed seed on screen, its answer typed in.
         auto form = std::make_unique<TForm1>();
         Reseed({10, 30, 0, 0});
         form->Renshu();
         const TProblem& p = Problems[static_cast<std::size_t>(ProblemNo)];
         form->Edit3->setText(QString::number(p.Quotient));
         form->Edit4->setText(QString::number(p.Remainder));
         return std::unique_ptr<QWidget>(std::move(form));
     }},
    {"form4-wrong.png",
     [] {
         auto form = std::make_unique<TForm4>();
         form->SetAnswerLine(QStringLiteral("こたえは[ 5 あまり 2 ]です。"));
         return std::unique_ptr<QWidget>(std::move(form));
     }},
    {"form3-right.png", [] { return std::unique_ptr<QWidget>(std::make_unique<TForm3>()); }},
    {"form5-results.png",
     [] {
         // Five problems of a fixed seed: three right, one wrong, one passed over.
         Reset();
         Reseed({10, 30, 0, 0});
         for (int k = 1; k <= 5; ++k) {
             DrawNext();
             const TProblem& p = Problems[static_cast<std::size_t>(ProblemNo)];
             if (k == 4)
                 continue;
             StoreQuotient(p.Quotient);
             StoreRemainder(k == 2 ? p.Remainder + 1 : p.Remainder);
             if (Judge())
                 CountRightAnswer();
         }
         DrawNext();
         auto form = std::make_unique<TForm5>();
         QStringList lines;
         for (const std::string& line : ReportLines("たろう"))
             lines << QString::fromStdString(line);
         form->SetReport(lines);
         return std::unique_ptr<QWidget>(std::move(form));
     }},
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();

    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("out/windows");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "render_windows: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    int failures = 0;
    for (const WindowPicture& window : kWindows) {
        const std::unique_ptr<QWidget> widget = window.build();
        widget->show();
        QCoreApplication::processEvents();
        const QPixmap picture = widget->grab();  // the client area, without the frame
        widget->hide();
        const QString path = QDir(folder).filePath(QString::fromLatin1(window.file));
        if (picture.save(path, "PNG")) {
            std::printf("%s  %d x %d\n", qPrintable(path), picture.width(), picture.height());
        } else {
            std::fprintf(stderr, "render_windows: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppError.h"
#include "Fonts.h"
#include "ModalHelper.h"
#include "PlayedRun.h"
#include "PrintedPdf.h"
#include "ResultsReport.h"
#include "Startup.h"
#include "TypeText.h"
#include "UnexpectedErrorBox.h"
#include "Unit5.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QMessageBox>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <functional>
#include <map>
#include <memory>

namespace {

QStringList ToQt(const std::vector<std::string>& lines)
{
    QStringList result;
    for (const std::string& line : lines)
        result << QString::fromStdString(line);
    return result;
}

// The report of 23 ÷ 5 answered right and 17 ÷ 3 answered wrong.
QStringList PlayedReport()
{
    PlayTwoAnswers();
    return ToQt(ReportLines("たろう"));
}

// The print button's printer, as a test hands it in: a PDF file at `path`.
std::function<std::unique_ptr<QPrinter>()> PdfPrinterAt(const QString& path)
{
    return [path] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
        return printer;
    };
}

// The words of each line that is not blank, in order: what a PDF gives back
// of a report.
QStringList WordsOf(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines)
        if (const QString words = Words(line); !words.isEmpty())
            result << words;
    return result;
}

QStringList WordsOf(const PrintedPdf& printed)
{
    QStringList result;
    for (const PrintedLine& line : printed.lines)
        result << line.text;
    return result;
}

enum class Finish { Button2, CloseBox, Escape };
enum class Failure { NoDefaultPrinter, PrinterNotValid, UnwritablePrinter };

}  // namespace

Q_DECLARE_METATYPE(Finish)
Q_DECLARE_METATYPE(Failure)

class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PrepareLook();
        const QString missing = MissingPopplerTool();
        QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" (poppler-utils) is not installed")));
    }
    void init() { Reset(); }

    void titleBarAndSize()
    {
        TForm5 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("けっか"));
        QCOMPARE(form.size(), QSize(362, 344));
        QCOMPARE(form.minimumSize(), QSize(362, 344));
        QCOMPARE(form.maximumSize(), QSize(362, 344));
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QVERIFY(form.autoFillBackground());
        QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
        const QFontInfo face(form.font());
        QCOMPARE(face.family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(face.pixelSize(), 12);
    }

    void opensCentredOnTheDesktop()
    {
        TForm5 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint offset = form.frameGeometry().center() - form.screen()->virtualGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 20, qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Panel1 fills the window") << QStringLiteral("Panel1") << QRect(0, 0, 362, 344) << QString();
        QTest::newRow("Memo1") << QStringLiteral("Memo1") << QRect(24, 28, 317, 249) << QString();
        QTest::newRow("Button1 prints") << QStringLiteral("Button1") << QRect(56, 296, 89, 25) << QStringLiteral("いんさつする");
        QTest::newRow("Button2 ends") << QStringLiteral("Button2") << QRect(200, 296, 81, 25) << QStringLiteral("おわる");
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        TForm5 form;
        const std::map<QString, QWidget*> controls{
            {QStringLiteral("Panel1"), form.Panel1},
            {QStringLiteral("Memo1"), form.Memo1},
            {QStringLiteral("Button1"), form.Button1},
            {QStringLiteral("Button2"), form.Button2},
        };
        QWidget* control = controls.at(name);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->mapTo(&form, QPoint(0, 0)), name == QLatin1String("Panel1") ? QPoint(0, 0) : geometry.topLeft());
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), caption);
    }

    void memoIsAnEditableTableWithScrollBars()
    {
        TForm5 form;
        form.SetReport(PlayedReport());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.Memo1->isReadOnly());
        QCOMPARE(form.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(form.Memo1->horizontalScrollBar()->isVisible());
        QVERIFY(form.Memo1->verticalScrollBar()->isVisible());
        // Both stay even when the text would fit.
        form.SetReport({QStringLiteral("a")});
        QVERIFY(form.Memo1->horizontalScrollBar()->isVisible());
        QVERIFY(form.Memo1->verticalScrollBar()->isVisible());
    }

    void memoFaceIsFixedPitch()
    {
        TForm5 form;
        const QFontInfo face(form.Memo1->font());
        QCOMPARE(face.family(), QStringLiteral("IPAGothic"));
        QCOMPARE(face.pixelSize(), 19);
        // Fixed pitch: every half-width character takes one cell. (The face
        // is of dual width, so the font system does not call it monospaced.)
        const QFontMetrics cells(form.Memo1->font());
        const int cell = cells.horizontalAdvance(QLatin1Char(' '));
        for (char ch = '!'; ch <= '~'; ++ch)
            QCOMPARE(cells.horizontalAdvance(QLatin1Char(ch)), cell);

        // A right and a wrong line: the marks and the numbers take the same
        // room, so the blank copies start in one column.
        const QStringList report = PlayedReport();
        const QFontMetrics metrics(form.Memo1->font());
        const QString right = report.at(4);
        const QString wrong = report.at(5);
        const qsizetype copyAt = right.indexOf(QStringLiteral("     (")) + 5;
        QCOMPARE(wrong.indexOf(QStringLiteral("     (")) + 5, copyAt);
        QCOMPARE(metrics.horizontalAdvance(wrong.left(copyAt)), metrics.horizontalAdvance(right.left(copyAt)));
        QCOMPARE(metrics.horizontalAdvance(wrong), metrics.horizontalAdvance(right));
    }

    void reportRoundTrip_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("played run") << PlayedReport();
        Reset();
        DrawNext();
        QTest::newRow("nothing answered: ends in an empty line") << ToQt(ReportLines("GAKKOU-PC-01"));
        QTest::newRow("no lines") << QStringList();
        QTest::newRow("one empty line") << QStringList{QString()};
        QTest::newRow("empty lines inside and at the end")
            << QStringList{QStringLiteral("a"), QString(), QString(), QStringLiteral("b"), QString(), QString()};
    }

    void reportRoundTrip()
    {
        QFETCH(QStringList, lines);
        TForm5 form;
        form.SetReport(lines);
        QCOMPARE(form.MemoLines(), lines);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(form.Memo1->document()->findBlockByNumber(i).text(), lines.at(i));
        // A second report replaces the first.
        form.SetReport({QStringLiteral("next")});
        QCOMPARE(form.MemoLines(), QStringList{QStringLiteral("next")});
    }

    void memoLinesOfTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nothing typed") << QString() << QStringList();
        QTest::newRow("one line") << QStringLiteral("abc") << QStringList{QStringLiteral("abc")};
        QTest::newRow("one line and Enter") << QStringLiteral("abc\n") << QStringList{QStringLiteral("abc")};
        QTest::newRow("one line and Enter twice") << QStringLiteral("abc\n\n") << QStringList{QStringLiteral("abc"), QString()};
        QTest::newRow("two lines, Japanese") << QStringLiteral("あいう\nえお") << QStringList{QStringLiteral("あいう"), QStringLiteral("えお")};
    }

    void memoLinesOfTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        TForm5 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Memo1->setFocus();
        TypeText(form.Memo1, typed);
        QCOMPARE(form.MemoLines(), lines);
    }

    void typedTextIsWhatPrints()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        TForm5 form;
        form.OpenPrinter = PdfPrinterAt(pdf);
        const QStringList report = PlayedReport();
        form.SetReport(report);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        form.Memo1->setFocus();
        QTest::keyClick(form.Memo1, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(form.Memo1, Qt::Key_End);
        TypeText(form.Memo1, QStringLiteral("　がんばったね"));
        QTest::keyClick(form.Memo1, Qt::Key_End, Qt::ControlModifier);
        TypeText(form.Memo1, QStringLiteral("OK!"));
        UnexpectedErrorBox errorBox;
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(errorBox.Text(), QString());

        QStringList edited = report;
        edited[0] += QStringLiteral("　がんばったね");
        edited << QStringLiteral("OK!");
        QVERIFY(form.isVisible());
        QCOMPARE(form.MemoLines(), edited);
        const PrintedPdf printed = ReadBack(pdf);
        QCOMPARE(printed.pages, 1);
        QCOMPARE(WordsOf(printed), WordsOf(edited));
    }

    void closing_data()
    {
        QTest::addColumn<Finish>("finish");
        QTest::addColumn<bool>("textStays");
        QTest::addColumn<bool>("closes");
        QTest::newRow("おわる empties the memo") << Finish::Button2 << false << true;
        QTest::newRow("close box leaves the text") << Finish::CloseBox << true << true;
        // No cancel button, so Esc does nothing, as in the verdict dialogs.
        QTest::newRow("Esc leaves the window open, text and all") << Finish::Escape << true << false;
    }

    void closing()
    {
        QFETCH(Finish, finish);
        QFETCH(bool, textStays);
        QFETCH(bool, closes);
        TForm5 form;
        const QStringList report = PlayedReport();
        form.SetReport(report);
        bool active = true;
        bool leftOpen = false;
        ModalHelper helper(
            [&](QWidget*) {
                switch (finish) {
                case Finish::Button2:
                    QTest::mouseClick(form.Button2, Qt::LeftButton);
                    break;
                case Finish::CloseBox:
                    form.windowHandle()->close();
                    break;
                case Finish::Escape:
                    // Keys go to the active window.
                    active = QTest::qWaitForWindowActive(&form);
                    QTest::keyClick(form.focusWidget(), Qt::Key_Escape);
                    break;
                }
                leftOpen = form.isVisible();
                if (leftOpen)
                    form.reject();
            },
            "TForm5");
        form.exec();
        QVERIFY(helper.Answered());
        QVERIFY(active);
        QCOMPARE(leftOpen, !closes);
        QCOMPARE(form.MemoLines(), textStays ? report : QStringList());
        if (!textStays)
            QCOMPARE(form.Memo1->toPlainText(), QString());
    }

    void failingPrinter_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no default printer") << Failure::NoDefaultPrinter << QStringLiteral("デフォルト プリンタが存在しません.");
        QTest::newRow("printer not valid") << Failure::PrinterNotValid << QStringLiteral("選択したプリンタは有効ではありません.");
        QTest::newRow("printer that cannot start a document")
            << Failure::UnwritablePrinter << QStringLiteral("選択したプリンタは有効ではありません.");
    }

    void failingPrinter()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TForm5 form;
        switch (failure) {
        case Failure::NoDefaultPrinter:
            form.OpenPrinter = []() -> std::unique_ptr<QPrinter> { throw AppError("デフォルト プリンタが存在しません"); };
            break;
        case Failure::PrinterNotValid:
            form.OpenPrinter = []() -> std::unique_ptr<QPrinter> { throw AppError("選択したプリンタは有効ではありません"); };
            break;
        case Failure::UnwritablePrinter:
            form.OpenPrinter = PdfPrinterAt(dir.filePath(QStringLiteral("no-such-folder/report.pdf")));
            break;
        }
        const QStringList report = PlayedReport();
        form.SetReport(report);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        ModalHelper helper(
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                text = box->text();
                icon = box->icon();
                buttons = int(box->buttons().size());
                box->button(QMessageBox::Ok)->click();
            },
            "QMessageBox");
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(helper.Answered());
        QCOMPARE(text, shown);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
        QVERIFY(form.isVisible());
        QCOMPARE(form.MemoLines(), report);
    }
};

QTEST_MAIN(TestResultsWindow)
#include "tst_results_window.moc"

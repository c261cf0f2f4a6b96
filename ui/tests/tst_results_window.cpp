// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Fonts.h"
#include "desktop/Look.h"
#include "errors/AppError.h"
#include "results/ResultsReport.h"
#include "tests/support/KnownRun.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrintedPdf.h"
#include "tests/support/TestedResultsWindow.h"
#include "tests/support/TypeText.h"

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
#include <QTextDocument>
#include <QWindow>

#include <functional>
#include <map>
#include <memory>

using namespace mokupita;

namespace {

QStringList toQt(const std::vector<std::string>& lines)
{
    QStringList result;
    for (const std::string& line : lines)
        result << QString::fromStdString(line);
    return result;
}

// The report of 23 ÷ 5 answered right and 17 ÷ 3 answered wrong.
QStringList playedReport()
{
    return toQt(reportLines(playTwoAnswers(), "たろう"));
}

enum class Finish { CloseButton, CloseBox, Escape };
enum class Failure { NoDefaultPrinter, PrinterNotValid, UnwritablePrinter };

}  // namespace

Q_DECLARE_METATYPE(Finish)
Q_DECLARE_METATYPE(Failure)

class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        prepareLook();
        const QString missing = missingPopplerTool();
        QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" (poppler-utils) is not installed")));
    }

    void titleBarAndSize()
    {
        TestedResultsWindow form;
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
        TestedResultsWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint offset = form.frameGeometry().center() - form.screen()->virtualGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 20,
                 qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Panel1 fills the window") << QStringLiteral("Panel1") << QRect(0, 0, 362, 344) << QString();
        QTest::newRow("Memo1") << QStringLiteral("Memo1") << QRect(24, 28, 317, 249) << QString();
        QTest::newRow("Button1 prints") << QStringLiteral("Button1") << QRect(56, 296, 89, 25)
                                        << QStringLiteral("いんさつする");
        QTest::newRow("Button2 ends") << QStringLiteral("Button2") << QRect(200, 296, 81, 25)
                                      << QStringLiteral("おわる");
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        TestedResultsWindow form;
        const std::map<QString, QWidget*> controls{
            {QStringLiteral("Panel1"), form.panel},
            {QStringLiteral("Memo1"), form.reportEdit},
            {QStringLiteral("Button1"), form.printButton},
            {QStringLiteral("Button2"), form.closeButton},
        };
        QWidget* control = controls.at(name);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->mapTo(&form, QPoint(0, 0)),
                 name == QLatin1String("Panel1") ? QPoint(0, 0) : geometry.topLeft());
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), caption);
    }

    void memoIsAnEditableTableWithScrollBars()
    {
        TestedResultsWindow form;
        form.setReport(playedReport());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.reportEdit->isReadOnly());
        QCOMPARE(form.reportEdit->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(form.reportEdit->horizontalScrollBar()->isVisible());
        QVERIFY(form.reportEdit->verticalScrollBar()->isVisible());
        // Both stay even when the text would fit.
        form.setReport({QStringLiteral("a")});
        QVERIFY(form.reportEdit->horizontalScrollBar()->isVisible());
        QVERIFY(form.reportEdit->verticalScrollBar()->isVisible());
    }

    void memoFaceIsFixedPitch()
    {
        TestedResultsWindow form;
        const QFontInfo face(form.reportEdit->font());
        QCOMPARE(face.family(), QStringLiteral("IPAGothic"));
        QCOMPARE(face.pixelSize(), 19);
        // Fixed pitch: every half-width character takes one cell. (The face
        // is of dual width, so the font system does not call it monospaced.)
        const QFontMetrics cells(form.reportEdit->font());
        const int cell = cells.horizontalAdvance(QLatin1Char(' '));
        for (char ch = '!'; ch <= '~'; ++ch)
            QCOMPARE(cells.horizontalAdvance(QLatin1Char(ch)), cell);

        // A right and a wrong line: the marks and the numbers take the same
        // room, so the blank copies start in one column.
        const QStringList report = playedReport();
        const QFontMetrics metrics(form.reportEdit->font());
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
        QTest::newRow("played run") << playedReport();
        Drill firstShown;
        firstShown.drawNext();
        QTest::newRow("nothing answered: ends in an empty line") << toQt(reportLines(firstShown, "GAKKOU-PC-01"));
        QTest::newRow("no lines") << QStringList();
        QTest::newRow("one empty line") << QStringList{QString()};
        QTest::newRow("empty lines inside and at the end")
            << QStringList{QStringLiteral("a"), QString(), QString(), QStringLiteral("b"), QString(), QString()};
    }

    void reportRoundTrip()
    {
        QFETCH(QStringList, lines);
        TestedResultsWindow form;
        form.setReport(lines);
        QCOMPARE(form.shownLines(), lines);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(form.reportEdit->document()->findBlockByNumber(i).text(), lines.at(i));
        // A second report replaces the first.
        form.setReport({QStringLiteral("next")});
        QCOMPARE(form.shownLines(), QStringList{QStringLiteral("next")});
    }

    // A pupil may open the report again and again in a long run: each time
    // the window shows the report of that moment, and the reports before it
    // are gone, not kept until the program ends.
    void reportOpenedManyTimesKeepsOnlyTheLast()
    {
        TestedResultsWindow form;
        const QStringList report = playedReport();
        for (int n = 1; n <= 50; ++n) {
            form.setReport(QStringList(report) << QString::number(n));
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.close();
        }
        QCOMPARE(form.shownLines(), QStringList(report) << QStringLiteral("50"));
        QCOMPARE(form.findChildren<QTextDocument*>().size(), 1);
        QCOMPARE(form.reportEdit->document()->toPlainText(),
                 (QStringList(report) << QStringLiteral("50\n")).join(u'\n'));
    }

    void memoLinesOfTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nothing typed") << QString() << QStringList();
        QTest::newRow("one line") << QStringLiteral("abc") << QStringList{QStringLiteral("abc")};
        QTest::newRow("one line and Enter") << QStringLiteral("abc\n") << QStringList{QStringLiteral("abc")};
        QTest::newRow("one line and Enter twice")
            << QStringLiteral("abc\n\n") << QStringList{QStringLiteral("abc"), QString()};
        QTest::newRow("two lines, Japanese")
            << QStringLiteral("あいう\nえお") << QStringList{QStringLiteral("あいう"), QStringLiteral("えお")};
    }

    void memoLinesOfTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        TestedResultsWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.reportEdit->setFocus();
        typeText(form.reportEdit, typed);
        QCOMPARE(form.shownLines(), lines);
    }

    void typedTextIsWhatPrints()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        TestedResultsWindow form;
        form.printer = pdfPrinterAt(pdf);
        const QStringList report = playedReport();
        form.setReport(report);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        form.reportEdit->setFocus();
        QTest::keyClick(form.reportEdit, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(form.reportEdit, Qt::Key_End);
        typeText(form.reportEdit, QStringLiteral("　がんばったね"));
        QTest::keyClick(form.reportEdit, Qt::Key_End, Qt::ControlModifier);
        typeText(form.reportEdit, QStringLiteral("OK!"));
        ModalWatcher errorBox;
        errorBox.closeMessageBoxes = true;
        QTest::mouseClick(form.printButton, Qt::LeftButton);
        QCOMPARE(errorBox.messageTexts(), QStringList());

        QStringList edited = report;
        edited[0] += QStringLiteral("　がんばったね");
        edited << QStringLiteral("OK!");
        QVERIFY(form.isVisible());
        QCOMPARE(form.shownLines(), edited);
        const PrintedPdf printed = readBack(pdf);
        QCOMPARE(printed.pages, 1);
        QCOMPARE(wordsOf(printed), wordsOf(edited));
    }

    void closing_data()
    {
        QTest::addColumn<Finish>("finish");
        QTest::addColumn<bool>("textStays");
        QTest::addColumn<bool>("closes");
        QTest::newRow("おわる empties the memo") << Finish::CloseButton << false << true;
        QTest::newRow("close box leaves the text") << Finish::CloseBox << true << true;
        // No cancel button, so Esc does nothing, as in the verdict dialogs.
        QTest::newRow("Esc leaves the window open, text and all") << Finish::Escape << true << false;
    }

    void closing()
    {
        QFETCH(Finish, finish);
        QFETCH(bool, textStays);
        QFETCH(bool, closes);
        TestedResultsWindow form;
        const QStringList report = playedReport();
        form.setReport(report);
        bool active = true;
        bool leftOpen = false;
        ModalAnswer<ResultsWindow> helper([&](ResultsWindow*) {
            switch (finish) {
            case Finish::CloseButton:
                QTest::mouseClick(form.closeButton, Qt::LeftButton);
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
        });
        form.exec();
        QVERIFY(helper.answered());
        QVERIFY(active);
        QCOMPARE(leftOpen, !closes);
        QCOMPARE(form.shownLines(), textStays ? report : QStringList());
        if (!textStays)
            QCOMPARE(form.reportEdit->toPlainText(), QString());
    }

    void failingPrinter_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no default printer")
            << Failure::NoDefaultPrinter << QStringLiteral("デフォルト プリンタが存在しません.");
        QTest::newRow("printer not valid")
            << Failure::PrinterNotValid << QStringLiteral("選択したプリンタは有効ではありません.");
        QTest::newRow("printer that cannot start a document")
            << Failure::UnwritablePrinter << QStringLiteral("選択したプリンタは有効ではありません.");
    }

    void failingPrinter()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TestedResultsWindow form;
        switch (failure) {
        case Failure::NoDefaultPrinter:
            form.printer = []() -> std::unique_ptr<QPrinter> { throw AppError("デフォルト プリンタが存在しません"); };
            break;
        case Failure::PrinterNotValid:
            form.printer = []() -> std::unique_ptr<QPrinter> {
                throw AppError("選択したプリンタは有効ではありません");
            };
            break;
        case Failure::UnwritablePrinter:
            form.printer = pdfPrinterAt(dir.filePath(QStringLiteral("no-such-folder/report.pdf")));
            break;
        }
        const QStringList report = playedReport();
        form.setReport(report);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        ModalAnswer<QMessageBox> helper([&](QMessageBox* box) {
            text = box->text();
            icon = box->icon();
            buttons = int(box->buttons().size());
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(form.printButton, Qt::LeftButton);
        QVERIFY(helper.answered());
        QCOMPARE(text, shown);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
        QVERIFY(form.isVisible());
        QCOMPARE(form.shownLines(), report);
    }
};

QTEST_MAIN(TestResultsWindow)
#include "tst_results_window.moc"

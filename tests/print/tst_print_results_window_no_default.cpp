// SPDX-License-Identifier: GPL-3.0-or-later
// The results window's print button when the desktop has no default printer:
// the sandbox's capture queue exists but is nobody's default.
#include "CapturedJobs.h"
#include "desktop/Look.h"
#include "results/ResultsReport.h"
#include "tests/support/KnownRun.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/TestedResultsWindow.h"
#include "ui/ReportPrinter.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace mokupita;

class TestPrintResultsWindowNoDefault : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        prepareLook();
        QVERIFY2(!qEnvironmentVariable("CUPS_SERVER").isEmpty(), "run through ctest: CUPS_SERVER names the sandbox");
        QCOMPARE(desktopDefaultPrinterName(), QString());
    }

    void errorBoxAndTheReportStays()
    {
        QStringList report;
        for (const std::string& line : reportLines(playTwoAnswers(), "たろう"))
            report << QString::fromStdString(line);
        TestedResultsWindow form;
        form.setReport(report);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QStringList before = capturedJobs();

        // The second press looks for a default printer again, and finds none.
        for (int press = 1; press <= 2; ++press) {
            QString text;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            ModalAnswer<QMessageBox> helper([&](QMessageBox* box) {
                text = box->text();
                icon = box->icon();
                box->button(QMessageBox::Ok)->click();
            });
            QTest::mouseClick(form.printButton, Qt::LeftButton);
            QVERIFY(helper.answered());
            QCOMPARE(text, QStringLiteral("デフォルト プリンタが存在しません."));
            QCOMPARE(icon, QMessageBox::Critical);
            QVERIFY(form.isVisible());
            QCOMPARE(form.shownLines(), report);
        }
        QCOMPARE(capturedJobs(), before);
    }
};

QTEST_MAIN(TestPrintResultsWindowNoDefault)
#include "tst_print_results_window_no_default.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's program by keyboard alone: the class sheet's preview opened
// with Ctrl+P, gone all round by Tab, zoomed by keys and printed or closed by
// keys; every button of every window with an access key of its own. Printing
// goes through the print dialog, answered by Enter as the teacher would.
#include "teacher/ClassWindow.h"
#include "teacher/PrintPreview.h"
#include "teacher/PupilRunDialog.h"
#include "teacher/PupilWindow.h"
#include "teacher/chart/ClassChartMaker.h"
#include "tests/support/ClassFolderMaker.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrintedPdf.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <optional>

namespace mokupita {

namespace {

constexpr int kLookTimeout = 20000;

ClassCharts& chartsHere()
{
    static ClassChartMaker charts;
    return charts;
}

// What a key sequence of a test's table names.
using Keys = QList<QKeyCombination>;

void press(QWidget* window, const Keys& keys)
{
    for (const QKeyCombination key : keys)
        QTest::keyClick(keyTarget(window), key.key(), key.keyboardModifiers());
}

// Each button's caption in `window`, and each caption's access key; a
// caption without one is listed under an empty key.
std::multimap<QString, QString> accessKeys(QWidget* window)
{
    std::multimap<QString, QString> keys;
    // Those the keyboard reaches: a table's corner button takes none.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->window() == window && button->focusPolicy() != Qt::NoFocus)
            keys.emplace(QKeySequence::mnemonic(button->text()).toString(), button->text());
    // A caption's key takes the keyboard to its control: it must not be a
    // button's as well.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->window() == window && label->buddy())
            keys.emplace(QKeySequence::mnemonic(label->text()).toString(), label->text());
    return keys;
}

QStringList sharedOrMissing(const std::multimap<QString, QString>& keys)
{
    QStringList wrong;
    for (const auto& [key, caption] : keys)
        if (key.isEmpty() || keys.count(key) > 1)
            wrong << caption;
    return wrong;
}

}  // namespace

class TestClassKeyboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void previewByKeys_data();
    void previewByKeys();
    void printDialogCancelled();
    void tabGoesRoundThePreview();
    void zoomsByKeys();
    void everyButtonHasAnAccessKey();
    void savesByKeys_data();
    void savesByKeys();

private:
    void openClass();

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QTemporaryDir> m_out;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<ClassWindow> m_window;
};

void TestClassKeyboard::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid() && m_out->isValid());
    saveRun(m_folder->path(), QStringLiteral("aoi"), playRun({9, 0, 0, 1}, 6, [](int k) { return k == 2; }),
            QDateTime(QDate(2026, 12, 1), QTime(9, 10)));
    saveRun(m_folder->path(), QStringLiteral("ren"), playRun({9, 0, 0, 2}, 4, [](int) { return false; }),
            QDateTime(QDate(2026, 12, 1), QTime(9, 20)));
    m_printer = pdfPrinterAt(m_out->filePath(QStringLiteral("sheet.pdf")))();
    m_window = std::make_unique<ClassWindow>(chartsHere());
    m_window->setPrinter(m_printer.get());
}

void TestClassKeyboard::cleanup()
{
    m_window.reset();
    m_printer.reset();
}

void TestClassKeyboard::openClass()
{
    QSignalSpy shown(m_window.get(), &ClassWindow::shown);
    m_window->openPaths({m_folder->path()});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, kLookTimeout);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestClassKeyboard::previewByKeys_data()
{
    QTest::addColumn<QKeyCombination>("opens");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<bool>("prints");
    const QKeyCombination ctrlP(Qt::ControlModifier, Qt::Key_P);
    const QKeyCombination altP(Qt::AltModifier, Qt::Key_P);
    QTest::newRow("Ctrl+P, then Ctrl+P") << ctrlP << Keys{ctrlP} << true;
    QTest::newRow("Alt+P, then Alt+P") << altP << Keys{altP} << true;
    // The keyboard starts on the print button.
    QTest::newRow("Ctrl+P, then Space") << ctrlP << Keys{Qt::Key_Space} << true;
    QTest::newRow("Ctrl+P, then Enter") << ctrlP << Keys{Qt::Key_Return} << true;
    // Tab all round, past the pages and the three zoom buttons, back to the
    // print button.
    QTest::newRow("Ctrl+P, Tab round to print")
        << ctrlP << Keys{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}
        << true;
    QTest::newRow("Ctrl+P, then Esc") << ctrlP << Keys{Qt::Key_Escape} << false;
    QTest::newRow("Ctrl+P, then Alt+C") << ctrlP << Keys{QKeyCombination(Qt::AltModifier, Qt::Key_C)} << false;
    // Enter on the close button closes, and prints nothing.
    QTest::newRow("Ctrl+P, Tab to close, Enter") << ctrlP << Keys{Qt::Key_Tab, Qt::Key_Return} << false;
}

void TestClassKeyboard::previewByKeys()
{
    QFETCH(QKeyCombination, opens);
    QFETCH(Keys, keys);
    QFETCH(bool, prints);
    if (const QString missing = missingPopplerTool(); !missing.isEmpty())
        QSKIP(qPrintable(missing + QStringLiteral(" is not installed")));
    openClass();
    const QString pdf = m_printer->outputFileName();
    bool closed = false;
    {
        ModalAnswer<PrintPreview> answer([&](PrintPreview* preview) {
            QCOMPARE(preview->windowTitle(), QStringLiteral("クラスの成績"));
            // Laid out for the printer handed in, not the desktop's.
            QCOMPARE(preview->pages()->pageCount(), 1);
            QVERIFY(!QFileInfo::exists(pdf));
            std::optional<ModalAnswer<QPrintDialog>> printDialog;
            if (prints)
                printDialog.emplace([](QPrintDialog* dialog) { QTest::keyClick(keyTarget(dialog), Qt::Key_Return); });
            press(preview, keys);
            // An access key clicks its button a moment later, as it shows
            // the button pressed.
            closed = QTest::qWaitFor([preview] { return !preview->isVisible(); }, 4000);
        });
        press(m_window.get(), {opens});
        QTRY_VERIFY(answer.answered());
    }
    QVERIFY2(closed, "the keys did not close the preview");
    QCOMPARE(QFileInfo::exists(pdf), prints);
    if (prints) {
        const QString text = layoutText(pdf);
        QVERIFY2(text.contains(QStringLiteral("クラスの成績")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("aoi")) && text.contains(QStringLiteral("ren")), qPrintable(text));
    }
}

void TestClassKeyboard::printDialogCancelled()
{
    openClass();
    const QString pdf = m_printer->outputFileName();
    bool stayed = false;
    ModalAnswer<PrintPreview> answer([&](PrintPreview* preview) {
        {
            ModalAnswer<QPrintDialog> printDialog(
                [](QPrintDialog* dialog) { QTest::keyClick(keyTarget(dialog), Qt::Key_Escape); });
            QTest::keyClick(keyTarget(preview), Qt::Key_P, Qt::ControlModifier);
        }
        // Back in the preview, nothing printed.
        stayed = preview->isVisible() && !QFileInfo::exists(pdf) && QApplication::activeModalWidget() == preview;
        QTest::keyClick(keyTarget(preview), Qt::Key_Escape);
    });
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(answer.answered());
    QVERIFY(stayed);
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestClassKeyboard::tabGoesRoundThePreview()
{
    openClass();
    QStringList reached;
    ModalAnswer<PrintPreview> answer([&](PrintPreview* preview) {
        reached << QApplication::focusWidget()->objectName();
        for (int k = 0; k < 6; ++k) {
            QTest::keyClick(keyTarget(preview), Qt::Key_Tab);
            const QWidget* focus = QApplication::focusWidget();
            // The pages' own view stands for them.
            reached << (preview->pages()->isAncestorOf(focus) ? preview->pages()->objectName() : focus->objectName());
        }
        preview->reject();
    });
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(reached, (QStringList{"printButton", "closeButton", "previewPages", "zoomInButton", "zoomOutButton",
                                   "wholePageButton", "printButton"}));
}

void TestClassKeyboard::zoomsByKeys()
{
    openClass();
    ModalAnswer<PrintPreview> answer([&](PrintPreview* preview) {
        QPrintPreviewWidget* pages = preview->pages();
        QCOMPARE(pages->zoomMode(), QPrintPreviewWidget::FitInView);
        const qreal whole = pages->zoomFactor();
        QTest::keyClick(keyTarget(preview), Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY2(pages->zoomFactor() > whole * 1.1, "Ctrl++ did not zoom in");
        const qreal once = pages->zoomFactor();
        QTest::keyClick(keyTarget(preview), Qt::Key_Z, Qt::AltModifier);
        QTRY_VERIFY2(pages->zoomFactor() > once * 1.1, "Alt+Z did not zoom in");
        const qreal twice = pages->zoomFactor();
        QTest::keyClick(keyTarget(preview), Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY2(pages->zoomFactor() < twice * 0.9, "Ctrl+- did not zoom out");
        QTest::keyClick(keyTarget(preview), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(pages->zoomMode(), QPrintPreviewWidget::FitInView);
        // A whole page again, about as at first: the scroll bars the zoom
        // brought may still be going.
        QVERIFY(pages->zoomFactor() < whole * 1.1);
        QTest::keyClick(keyTarget(preview), Qt::Key_Escape);
    });
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(answer.answered());
}

void TestClassKeyboard::everyButtonHasAnAccessKey()
{
    openClass();
    QTableView* table = m_window->table();
    table->setFocus();
    table->setCurrentIndex(m_window->sortedPupils()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Return);
    PupilWindow* pupil = nullptr;
    QTRY_VERIFY((pupil = m_window->findChild<PupilWindow*>()) != nullptr && pupil->isVisible());
    QTest::keyClick(pupil->runs(), Qt::Key_Return);
    PupilRunDialog* run = nullptr;
    QTRY_VERIFY((run = pupil->findChild<PupilRunDialog*>()) != nullptr && run->isVisible());
    PrintPreview preview(
        *m_printer, [](QPrinter&) {}, QStringLiteral("test"));

    const std::multimap<QString, QString> classKeys = accessKeys(m_window.get());
    QStringList captions;
    for (const auto& [key, caption] : classKeys)
        captions << caption;
    // The buttons, by their captions; the window's captions with keys too.
    QVERIFY2(captions.contains(QStringLiteral("フォルダーを開く(&O)…"))
                 && captions.contains(QStringLiteral("印刷(&P)…"))
                 && captions.contains(QStringLiteral("一覧を保存(&S)…")),
             qPrintable(captions.join(u' ')));
    for (QWidget* window : std::initializer_list<QWidget*>{m_window.get(), pupil, run, &preview}) {
        const std::multimap<QString, QString> keys = accessKeys(window);
        QVERIFY(!keys.empty());
        QVERIFY2(sharedOrMissing(keys).isEmpty(),
                 qPrintable(window->objectName() + QStringLiteral(": ") + sharedOrMissing(keys).join(u' ')));
    }
    run->close();
    pupil->close();
}

void TestClassKeyboard::savesByKeys_data()
{
    QTest::addColumn<QKeyCombination>("opens");
    QTest::newRow("Ctrl+S") << QKeyCombination(Qt::ControlModifier, Qt::Key_S);
    QTest::newRow("Alt+S") << QKeyCombination(Qt::AltModifier, Qt::Key_S);
}

// 「一覧を保存」 by its access key, and by Ctrl+S as in every program that
// saves: the dialog opens and the table is saved where it says.
void TestClassKeyboard::savesByKeys()
{
    QFETCH(QKeyCombination, opens);
    openClass();
    const QString saved = m_out->filePath(QStringLiteral("4年1組.csv"));
    ModalAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(saved);
        QTest::keyClick(name, Qt::Key_Return);
    });
    press(m_window.get(), {opens});
    QTRY_VERIFY(answer.answered());
    QTRY_VERIFY(QFileInfo::exists(saved));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"aoi\""));
}

}  // namespace mokupita

QTEST_MAIN(mokupita::TestClassKeyboard)
#include "tst_class_keyboard.moc"

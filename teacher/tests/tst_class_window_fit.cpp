// SPDX-License-Identifier: GPL-3.0-or-later
// The class window on a netbook's screen of 1024×600 (the off-screen
// platform's one screen, with window frames): it opens within the screen,
// frame and all, every part of it on the screen or reached by scrolling, and
// its lists grow with the window.
#include "desktop/ScrollAreaAccessible.h"
#include "teacher/ClassWindow.h"
#include "teacher/PupilWindow.h"
#include "teacher/chart/ClassChartMaker.h"
#include "tests/support/ClassFolderMaker.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace mokupita {

namespace {

constexpr int kLookTimeout = 20000;

ClassCharts& chartsHere()
{
    static ClassChartMaker charts;
    return charts;
}

// The heights the window's lists have.
struct ListHeights {
    int table;
    int missing;
    int hard;
    int refused;
};

}  // namespace

class TestClassWindowFit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensWithinTheScreen();
    void everyPartWithinReach();
    void listsGrowWithTheWindow();
    void pupilWindowWithinTheScreen();
    void scrollAreaAskedPastItsEnd();

private:
    ListHeights heights() const;

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ClassWindow> m_window;
};

void TestClassWindowFit::init()
{
    // As both programs do, before their first window.
    installScrollAreaAccessible();
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 600));
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // Two lessons, so that a day chosen shows who has not saved; eight files
    // not read.
    const QStringList pupils{"aoi", "daichi", "ren", "sora", "yui", "kenta", "mio", "haruto"};
    for (int k = 0; k < pupils.size(); ++k) {
        saveRun(m_folder->path(), pupils.at(k), playRun({9, 0, 0, k}, 6, [](int n) { return n == 2; }),
                QDateTime(QDate(2026, 12, 1), QTime(9, k)));
        if (k % 2 == 0)
            saveRun(m_folder->path(), pupils.at(k) + QStringLiteral("_1202"),
                    playRun({10, 0, 0, k}, 4, [](int) { return false; }), QDateTime(QDate(2026, 12, 2), QTime(9, k)));
        QFile broken(m_folder->filePath(QStringLiteral("broken%1.csv").arg(k)));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a run");
    }
    m_window = std::make_unique<ClassWindow>(chartsHere());
    QSignalSpy shown(m_window.get(), &ClassWindow::shown);
    m_window->openPaths({m_folder->path()});
    QTRY_VERIFY_WITH_TIMEOUT(shown.count() > 0, kLookTimeout);
    QTRY_COMPARE(m_window->refused()->model()->rowCount(), 8);
    // The newest lesson, on which daichi, sora, mio and haruto did not save.
    QComboBox* lessons = m_window->lessonChooser();
    QCOMPARE(lessons->count(), 3);
    lessons->setCurrentIndex(1);
    emit lessons->activated(1);
    QTRY_COMPARE(m_window->missing()->model()->rowCount(), 4);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestClassWindowFit::cleanup()
{
    m_window.reset();
}

ListHeights TestClassWindowFit::heights() const
{
    return {m_window->table()->height(), m_window->missing()->height(), m_window->hardProblems()->height(),
            m_window->refused()->height()};
}

void TestClassWindowFit::opensWithinTheScreen()
{
    const QRect screen = m_window->screen()->availableGeometry();
    QVERIFY2(screen.contains(m_window->frameGeometry()),
             qPrintable(QStringLiteral("the window's frame %1,%2 %3×%4 is not within the screen's %5×%6")
                            .arg(m_window->frameGeometry().x())
                            .arg(m_window->frameGeometry().y())
                            .arg(m_window->frameGeometry().width())
                            .arg(m_window->frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));
    // And no smaller than it need be: as wide as is best, as high as the
    // screen lets it.
    QCOMPARE(m_window->width(), 1000);
    QVERIFY(m_window->frameGeometry().height() > screen.height() - 40);
}

void TestClassWindowFit::everyPartWithinReach()
{
    auto* scroll = m_window->findChild<QScrollArea*>();
    const QList<QWidget*> parts{m_window->findChild<QPushButton*>(QStringLiteral("openButton")),
                                m_window->findChild<QPushButton*>(QStringLiteral("printButton")),
                                m_window->findChild<QPushButton*>(QStringLiteral("saveButton")),
                                m_window->lessonChooser(),
                                m_window->viewChooser(),
                                m_window->findChild<QComboBox*>(QStringLiteral("sortChooser")),
                                m_window->savedCount(),
                                m_window->table(),
                                m_window->findChild<QLabel*>(QStringLiteral("missingCaption")),
                                m_window->missing(),
                                m_window->chart() ? m_window->chart()->widget() : nullptr,
                                m_window->findChild<QLabel*>(QStringLiteral("missedCaption")),
                                m_window->hardRule(),
                                m_window->hardProblems(),
                                m_window->findChild<QLabel*>(QStringLiteral("refusedCaption")),
                                m_window->refused()};
    for (QWidget* part : parts) {
        QVERIFY(part);
        QVERIFY2(part->isVisible(), qPrintable(part->objectName()));
        // Where the window is too small for its parts they scroll; where it
        // is not, they are all in sight as they are.
        if (scroll)
            scroll->ensureWidgetVisible(part, 0, 0);
        const QRect shown(part->mapTo(m_window.get(), QPoint(0, 0)), part->size());
        QVERIFY2(m_window->rect().contains(shown),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4×%5 is out of the window's %6×%7")
                                .arg(part->objectName())
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(m_window->width())
                                .arg(m_window->height())));
    }
    // Each list shows two rows at the least.
    for (QTableView* table : {m_window->table(), m_window->hardProblems(), m_window->refused()}) {
        const int rows = table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
        QVERIFY2(rows >= 2, qPrintable(table->objectName() + QStringLiteral(": %1 rows").arg(rows)));
    }
}

void TestClassWindowFit::listsGrowWithTheWindow()
{
    const ListHeights small = heights();
    m_window->resize(1366, 1000);
    QTRY_COMPARE(m_window->height(), 1000);
    QApplication::processEvents();
    const ListHeights large = heights();
    // 400 pixels more: each list takes its share, none stays as it was.
    QVERIFY2(large.table > small.table + 100, qPrintable(QString::number(large.table - small.table)));
    QVERIFY2(large.missing > small.missing + 20, qPrintable(QString::number(large.missing - small.missing)));
    QVERIFY2(large.hard > small.hard + 50, qPrintable(QString::number(large.hard - small.hard)));
    QVERIFY2(large.refused > small.refused + 50, qPrintable(QString::number(large.refused - small.refused)));
    // More of the files not read show than the three rows of a list of
    // fixed height.
    QTableView* refused = m_window->refused();
    QVERIFY2(refused->viewport()->height() >= 5 * refused->verticalHeader()->defaultSectionSize(),
             qPrintable(QString::number(refused->viewport()->height())));
}

void TestClassWindowFit::pupilWindowWithinTheScreen()
{
    QTableView* table = m_window->table();
    table->setFocus();
    table->setCurrentIndex(m_window->sortedPupils()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Return);
    PupilWindow* pupil = nullptr;
    QTRY_VERIFY((pupil = m_window->findChild<PupilWindow*>()) != nullptr && pupil->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(pupil));
    const QRect screen = pupil->screen()->availableGeometry();
    QVERIFY2(screen.contains(pupil->frameGeometry()), qPrintable(QString::number(pupil->frameGeometry().bottom())));
    pupil->close();
}

// A screen reader asks for a part by its number; the scroll area's scroll
// bars come and go while it asks (here: the window made taller and smaller
// again), so a number counted a moment before may be past the end: the
// answer is nothing, and every part still reached through the scroll area.
void TestClassWindowFit::scrollAreaAskedPastItsEnd()
{
    auto* scroll = m_window->findChild<QScrollArea*>();
    QVERIFY(scroll);
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(scroll);
    QVERIFY(area);
    const int counted = area->childCount();
    QVERIFY(counted > 0);
    m_window->resize(m_window->width(), 2000);
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
    for (int k = counted; k < counted + 3; ++k)
        QCOMPARE(area->child(k), nullptr);
    m_window->resize(m_window->width(), 500);
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    // The class table is found below the scroll area, as Orca finds it.
    bool tableFound = false;
    QList<QAccessibleInterface*> below{area};
    while (!below.isEmpty() && !tableFound) {
        QAccessibleInterface* next = below.takeFirst();
        tableFound = next->object() == m_window->table();
        for (int k = 0; k < next->childCount(); ++k)
            if (QAccessibleInterface* child = next->child(k))
                below.push_back(child);
    }
    QVERIFY(tableFound);
}

}  // namespace mokupita

QTEST_MAIN(mokupita::TestClassWindowFit)
#include "tst_class_window_fit.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's window reading a class folder, on a display:
//   bench_class_window open <folder>
//       the window shown empty, then the folder handed to it as the teacher
//       hands it over (ClassWindow::openPaths): prints open_ms (until the
//       table and the chart have painted what was read and the picture has
//       reached the display), cpu_ms (the processor time of all its threads
//       over it), shown_ms (until the window had put it in its
//       views), rows, rss_kib (the peak resident set grown over it),
//       maxrss_kib, and the event loop's longest gaps: a timer ticks every
//       10 ms on the window's thread, gap_reading_ms is the longest time
//       between two ticks until the worker's last progress report (every
//       file read), gap_ms over the whole time, with the views filled and
//       painted
//   bench_class_window new <folder> [rounds]
//       with the folder open and shown, a new run saved into it each round:
//       prints work_ms (from the look that found it begun until its row has
//       been painted), work_cpu_ms (the processor time of all its threads
//       over the same span: the program's own work, which a busy machine
//       does not stretch), since_saved_ms (from the file written, with the wait
//       for the desktop's change report and the window's settling time),
//       handed_ms, handed_cpu_ms and handed_thread_cpu_ms (from the look
//       handed over to the window's thread until the row has been painted:
//       the window's own part; the processor time of all threads, which
//       holds the worker's next look when one runs meanwhile, and of the
//       window's thread alone)
//   bench_class_window term <folder> [rounds]
//       with the folder open and shown (a class over a term), each round:
//       the lesson chooser's Down key to the last lesson and Up back to the
//       whole folder, in the pupils' view and in the runs' view, then Enter
//       on a pupil's row, which opens the pupil's window, closed again after,
//       for two pupils.
//       Prints for each the time from the key until the window's views have
//       painted it and the display has drawn it, and the processor time of
//       all the program's threads over it: lesson_<view>_<day|all>_ms and
//       _cpu_ms, with _key_ms, the key's own handling (the records' figures
//       worked out again and the views' models filled, before any paint);
//       pupil_window_ms, _cpu_ms and _key_ms, the first pupil's window on
//       its own (pupil_window_first_ms: the first trend chart of the
//       process); pupils and runs, the rows of the whole folder
#include "ClassFolderRun.h"
#include "OwnUsage.h"
#include "desktop/FileWriter.h"
#include "desktop/Look.h"
#include "teacher/ChartModule.h"
#include "teacher/ClassTableModel.h"
#include "teacher/ClassWindow.h"
#include "teacher/PupilWindow.h"
#include "teacher/TrendChart.h"
#include "teacher/WatchedFolder.h"
#include "ui/FirstPaint.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFutureWatcher>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace mokupita;

namespace {

// Calls back once every widget it is armed with has been painted, after the
// paint pass that painted the last of them has flushed its picture and the
// display has drawn it.
class PaintWatch : public QObject {
public:
    void arm(const std::vector<QWidget*>& widgets, std::function<void()> painted)
    {
        m_waiting.clear();
        for (QWidget* widget : widgets) {
            m_waiting.insert(widget);
            widget->installEventFilter(this);
        }
        m_painted = std::move(painted);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_waiting.erase(watched) > 0) {
            watched->removeEventFilter(this);
            if (m_waiting.empty())
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        waitForDisplay();
                        std::exchange(m_painted, {})();
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::set<QObject*> m_waiting;
    std::function<void()> m_painted;
};

// The longest time between two turns of the event loop that ran a 10 ms
// timer, since the last reset.
class LoopGaps : public QObject {
public:
    LoopGaps()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(10);
        connect(&m_tick, &QTimer::timeout, this, [this] {
            m_longest = std::max(m_longest, m_since.nsecsElapsed());
            m_since.start();
        });
    }
    void start()
    {
        m_longest = 0;
        m_since.start();
        m_tick.start();
    }
    double longestMs() const { return std::max(m_longest, m_since.nsecsElapsed()) / 1e6; }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

double msOf(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

int openFolder(ClassWindow& window, const QString& folder)
{
    PaintWatch painted;
    LoopGaps gaps;
    QElapsedTimer clock;
    long rssBefore = 0;
    double cpuBefore = 0;
    double shownMs = 0;
    double gapReadingMs = 0;
    // The worker reports every file read; the last report comes before the
    // look is handed to the window, which then fills its views.
    auto* watched = window.findChild<WatchedFolder*>();
    if (!watched) {
        std::fprintf(stderr, "bench_class_window: the window watches no folder\n");
        return 1;
    }
    QObject::connect(watched, &WatchedFolder::progressed, &window, [&](int done, int total) {
        if (done == total)
            gapReadingMs = gaps.longestMs();
    });
    QObject::connect(
        &window, &ClassWindow::shown, &window,
        [&] {
            shownMs = msOf(clock);
            const auto* chartView = qobject_cast<QAbstractScrollArea*>(window.chart()->widget());
            painted.arm({window.table()->viewport(), chartView->viewport()}, [&] {
                const double openMs = msOf(clock);
                std::printf("open_ms %.3f\ncpu_ms %.3f\nshown_ms %.3f\nrows %d\nrss_kib %ld\nmaxrss_kib %ld\n"
                            "gap_reading_ms %.3f\ngap_ms %.3f\n",
                            openMs, cpuMs() - cpuBefore, shownMs, window.sortedRuns()->rowCount(),
                            maxRssKib() - rssBefore, maxRssKib(), gapReadingMs, gaps.longestMs());
                QCoreApplication::quit();
            });
        },
        Qt::SingleShotConnection);
    // Handed over once the empty window is on the screen, as a folder dropped
    // on it or chosen from it is.
    runAfterFirstPaint(window, [&] {
        rssBefore = maxRssKib();
        cpuBefore = cpuMs();
        gaps.start();
        clock.start();
        window.openPaths({folder});
    });
    window.show();
    return QApplication::exec();
}

// The moment the worker's look is handed over to the window's thread: the
// report of its future that the window's thread is handling (the window has
// one future watcher, its folder's) when the window says it has shown the
// look (ClassWindow::shown, within that report's handling); `take` keeps it,
// before a later look's reports come.
class HandOverWatch : public QObject {
public:
    qint64 handedNs = 0;
    double handedCpuMs = 0;
    double handedThreadCpuMs = 0;
    void take()
    {
        handedNs = m_lastNs;
        handedCpuMs = m_lastCpuMs;
        handedThreadCpuMs = m_lastThreadCpuMs;
    }
    // Processor time of the window's thread alone, ms.
    static double threadCpuMs()
    {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3)
               + (static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
    }
    explicit HandOverWatch(const QElapsedTimer& clock) : m_clock(clock) {}
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::FutureCallOut && qobject_cast<QFutureWatcherBase*>(receiver) != nullptr) {
            m_lastNs = m_clock.nsecsElapsed();
            m_lastCpuMs = cpuMs();
            m_lastThreadCpuMs = threadCpuMs();
        }
        return false;
    }

private:
    const QElapsedTimer& m_clock;
    qint64 m_lastNs = 0;
    double m_lastCpuMs = 0;
    double m_lastThreadCpuMs = 0;
};

int newFiles(ClassWindow& window, const QString& folder, int rounds)
{
    PaintWatch painted;
    QElapsedTimer clock;
    auto* watched = window.findChild<WatchedFolder*>();
    if (!watched) {
        std::fprintf(stderr, "bench_class_window: the window watches no folder\n");
        return 1;
    }
    HandOverWatch handedOver(clock);
    QCoreApplication::instance()->installEventFilter(&handedOver);
    qint64 begunNs = 0;
    qint64 savedNs = 0;
    double begunCpuMs = 0;
    double savedCpuMs = 0;
    int round = 0;
    int rowsBefore = 0;
    QObject::connect(watched, &WatchedFolder::lookBegun, &window, [&] {
        begunNs = clock.nsecsElapsed();
        begunCpuMs = cpuMs();
    });
    std::function<void()> saveNext = [&] {
        rowsBefore = window.sortedRuns()->rowCount();
        writeWholeFile(folder + QStringLiteral("/new-%1.csv").arg(round), fileBytes(999999 - round));
        savedNs = clock.nsecsElapsed();
        savedCpuMs = cpuMs();
    };
    bool opened = false;
    QObject::connect(&window, &ClassWindow::shown, &window, [&] {
        if (!opened) {
            opened = true;
            painted.arm({window.table()->viewport()}, [&] { saveNext(); });
            return;
        }
        handedOver.take();
        if (window.sortedRuns()->rowCount() != rowsBefore + 1) {
            std::fprintf(stderr, "bench_class_window: %d rows, %d before the new file\n",
                         window.sortedRuns()->rowCount(), rowsBefore);
            QCoreApplication::exit(1);
            return;
        }
        painted.arm({window.table()->viewport()}, [&] {
            const qint64 doneNs = clock.nsecsElapsed();
            const double doneCpuMs = cpuMs();
            // A look begun before the file was written counts from the write.
            const bool begunAfter = begunNs > savedNs;
            std::printf("work_ms %.3f\nwork_cpu_ms %.3f\nsince_saved_ms %.3f\nhanded_ms %.3f\nhanded_cpu_ms %.3f\n"
                        "handed_thread_cpu_ms %.3f\n",
                        (doneNs - (begunAfter ? begunNs : savedNs)) / 1e6,
                        doneCpuMs - (begunAfter ? begunCpuMs : savedCpuMs), (doneNs - savedNs) / 1e6,
                        (doneNs - handedOver.handedNs) / 1e6, doneCpuMs - handedOver.handedCpuMs,
                        HandOverWatch::threadCpuMs() - handedOver.handedThreadCpuMs);
            if (++round == rounds)
                QCoreApplication::quit();
            else
                saveNext();
        });
    });
    runAfterFirstPaint(window, [&] {
        clock.start();
        window.openPaths({folder});
    });
    window.show();
    const int status = QApplication::exec();
    for (int k = 0; k < rounds; ++k)
        QFile::remove(folder + QStringLiteral("/new-%1.csv").arg(k));
    return status;
}

// Times one step taken by a key: from the key sent until the widgets the
// step names have been painted and the display has drawn them.
class KeyStep {
public:
    explicit KeyStep(PaintWatch& painted) : m_painted(painted) {}

    // Sends `key` to `target`; once `then` names what it changed (the
    // widgets to see painted), prints "<name>_ms", "<name>_cpu_ms" and
    // "<name>_key_ms" and calls `done`.
    void take(const char* name, QWidget* target, Qt::Key key, const std::function<std::vector<QWidget*>()>& painting,
              std::function<void()> done)
    {
        const double cpuBefore = cpuMs();
        m_clock.start();
        QTest::keyClick(target, key);
        const double keyMs = msOf(m_clock);
        const std::vector<QWidget*> widgets = painting();
        auto report = [this, name = std::string(name), cpuBefore, keyMs, done = std::move(done)] {
            std::printf("%s_ms %.3f\n%s_cpu_ms %.3f\n%s_key_ms %.3f\n", name.c_str(), msOf(m_clock), name.c_str(),
                        cpuMs() - cpuBefore, name.c_str(), keyMs);
            std::fflush(stdout);
            done();
        };
        if (widgets.empty()) {
            std::fprintf(stderr, "bench_class_window: %s showed nothing to paint\n", name);
            QCoreApplication::exit(1);
            return;
        }
        m_painted.arm(widgets, std::move(report));
    }

private:
    PaintWatch& m_painted;
    QElapsedTimer m_clock;
};

int termFolder(ClassWindow& window, const QString& folder, int rounds)
{
    PaintWatch painted;
    KeyStep step(painted);
    QComboBox* lessons = window.lessonChooser();
    const auto tableAndChart = [&window]() -> std::vector<QWidget*> {
        const auto* chartView = qobject_cast<QAbstractScrollArea*>(window.chart()->widget());
        return {window.table()->viewport(), chartView->viewport()};
    };
    int round = 0;
    int pupilRow = 0;
    bool firstPupil = true;
    int pupilsThisRound = 0;
    std::function<void()> lessonRound;
    std::function<void()> pupilRound;
    const auto lessonSteps = [&](const char* view, std::function<void()> done) {
        const std::string toDay = std::string("lesson_") + view + "_day";
        const std::string back = std::string("lesson_") + view + "_all";
        step.take(toDay.c_str(), lessons, Qt::Key_Down, tableAndChart, [&, back, done] {
            if (!window.records()->dayShown().isValid()) {
                std::fprintf(stderr, "bench_class_window: the chooser's Down key showed no lesson\n");
                QCoreApplication::exit(1);
                return;
            }
            step.take(back.c_str(), lessons, Qt::Key_Up, tableAndChart, [&, done] {
                if (window.records()->dayShown().isValid()) {
                    std::fprintf(stderr, "bench_class_window: the chooser's Up key left a lesson shown\n");
                    QCoreApplication::exit(1);
                    return;
                }
                done();
            });
        });
    };
    pupilRound = [&] {
        QTableView* table = window.table();
        const int rows = table->model()->rowCount();
        table->setFocus();
        table->setCurrentIndex(table->model()->index(pupilRow % rows, 0));
        pupilRow += 37;
        const char* name = firstPupil ? "pupil_window_first" : "pupil_window";
        firstPupil = false;
        step.take(
            name, table, Qt::Key_Return,
            [&window]() -> std::vector<QWidget*> {
                // The one just opened: one closed before may wait for its
                // deletion still.
                QList<PupilWindow*> opened = window.findChildren<PupilWindow*>();
                opened.removeIf([](const PupilWindow* pupil) { return !pupil->isVisible(); });
                if (opened.size() != 1 || !opened.constFirst()->trend())
                    return {};
                PupilWindow* pupil = opened.constFirst();
                const auto* trend = qobject_cast<QAbstractScrollArea*>(pupil->trend()->widget());
                return {pupil->runs()->viewport(), trend->viewport()};
            },
            [&] {
                // Closed as its button closes it, and deleted soon after.
                for (PupilWindow* pupil : window.findChildren<PupilWindow*>())
                    if (pupil->isVisible())
                        pupil->reject();
                QTimer::singleShot(0, &window, [&] {
                    // Two pupils a round, the first of the process apart.
                    if (++pupilsThisRound < 2)
                        pupilRound();
                    else
                        lessonRound();
                });
            });
    };
    lessonRound = [&] {
        pupilsThisRound = 0;
        if (round++ == rounds) {
            QCoreApplication::quit();
            return;
        }
        window.showView(ClassWindow::View::ByPupil);
        lessonSteps("pupils", [&] {
            window.showView(ClassWindow::View::ByRun);
            lessonSteps("runs", [&] {
                window.showView(ClassWindow::View::ByPupil);
                QTimer::singleShot(0, &window, [&] { pupilRound(); });
            });
        });
    };
    QObject::connect(
        &window, &ClassWindow::shown, &window,
        [&] {
            painted.arm({window.table()->viewport()}, [&] {
                std::printf("pupils %d\nruns %d\n", window.sortedPupils()->rowCount(),
                            window.sortedRuns()->rowCount());
                lessonRound();
            });
        },
        Qt::SingleShotConnection);
    runAfterFirstPaint(window, [&] { window.openPaths({folder}); });
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
    const bool open = argc >= 3 && std::strcmp(argv[1], "open") == 0;
    const bool added = argc >= 3 && std::strcmp(argv[1], "new") == 0;
    const bool term = argc >= 3 && std::strcmp(argv[1], "term") == 0;
    if (!open && !added && !term) {
        std::fprintf(stderr,
                     "usage: bench_class_window open <folder> | new <folder> [rounds] | term <folder> [rounds]\n");
        return 2;
    }
    const QString folder = QDir(QFile::decodeName(argv[2])).absolutePath();
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : term ? 7 : 20;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    prepareLook();
    // The chart's module loaded as the program loads it, with the first runs.
    ChartModule charts(QStringLiteral(MOKUPITA_BUILT_CHART_MODULE));
    ClassWindow window(charts);
    if (term)
        return termFolder(window, folder, rounds);
    return open ? openFolder(window, folder) : newFiles(window, folder, rounds);
}

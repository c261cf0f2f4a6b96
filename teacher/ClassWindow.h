// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's window: the class table, where the class goes wrong, the
// files not read, and the buttons that open a folder, print the class sheet
// and save the table.
#include "ClassSheet.h"
#include "DivisorChart.h"
#include "FolderLook.h"
#include "runfiles/PupilRun.h"

#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;

namespace mokupita {

class WatchedFolder;
class ClassTableModel;

class ClassWindow : public QWidget {
    Q_OBJECT

public:
    // The problems most often wrong that the window lists.
    static constexpr std::size_t kMissedShown = 10;
    // How long a reading goes on before its progress is shown: a class
    // folder is mostly read sooner, and a bar shown and gone again at once
    // only flickers.
    static constexpr std::chrono::milliseconds kProgressDelay{300};

    // Makes a chart owned by `parent` (by the caller without one); throws
    // AppError with the teacher's words when none can be made.
    using ChartMaker = std::function<DivisorChart*(QWidget* parent)>;

    // The charts come from `makeChart`. The folder opened is watched through
    // `changeEvents` (the desktop's file system watcher); without one, new
    // runs show through the window's own looks again alone.
    explicit ClassWindow(ChartMaker makeChart,
                         std::unique_ptr<QFileSystemWatcher> changeEvents = std::make_unique<QFileSystemWatcher>(),
                         QWidget* parent = nullptr);
    ~ClassWindow() override;

    // Reads these folders or files in place of what was open.
    void openPaths(const QStringList& paths);
    // Asks for a folder with the folder chooser and opens it.
    void chooseFolder();
    // The sheet as it would be printed now, and printing it.
    ClassSheet sheet() const;
    void printSheet(QPrinter& printer) const;
    // The table as a CSV file at `path`, in the order it is sorted. Throws
    // AppError with the message the teacher is shown.
    void saveTable(const QString& path) const;

    // From now on the progress of a reading shows after `delay`
    // (kProgressDelay unless changed; at once for zero).
    void setProgressDelay(std::chrono::milliseconds delay);

    QTableView* table() const { return m_table; }
    QSortFilterProxyModel* sortedRuns() const { return m_sorted; }
    // The chart is made when the first runs are shown (nullptr before, and
    // when none could be made): Qt Charts builds a whole graphics scene,
    // which an empty class does not need and the window's first picture
    // should not wait for.
    DivisorChart* chart() const { return m_chart; }
    QTableWidget* missed() const { return m_missed; }
    QTableWidget* refused() const { return m_refused; }
    QProgressBar* progress() const { return m_progress; }

signals:
    // What was read has been shown (after every look that changed anything).
    void shown();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The runs in the order the table is sorted.
    std::vector<const PupilRun*> sortedRunList() const;
    void showLook(FolderLook& look, bool fresh);
    void fillSortChooser();
    void showClassViews();
    void showChart(const std::vector<const PupilRun*>& runs);
    void showRefused();
    void openPupil(const QModelIndex& sortedIndex);
    void print();
    void chooseAndSave();

    struct Refused {
        QString file;
        QString reason;
    };

    ChartMaker m_makeChart;
    WatchedFolder* m_folder;
    ClassTableModel* m_runs;
    QSortFilterProxyModel* m_sorted;
    QPushButton* m_open;
    QPushButton* m_print;
    QPushButton* m_save;
    QComboBox* m_sortChooser;
    QLabel* m_folderLabel;
    QProgressBar* m_progress;
    QTableView* m_table;
    QLabel* m_chartPlace;
    DivisorChart* m_chart = nullptr;
    // The chart could not be made; its place says why.
    bool m_noChart = false;
    QTableWidget* m_missed;
    QLabel* m_refusedLabel;
    QTableWidget* m_refused;
    QTimer m_progressDelay;
    std::map<std::filesystem::path, Refused> m_refusedFiles;
};

}  // namespace mokupita

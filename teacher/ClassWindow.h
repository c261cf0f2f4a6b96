// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's window: the class table by pupil (or by run), the lesson
// shown and who has not saved on it, where the class goes wrong, the files
// not read, and the buttons that open a folder, print the class sheet and
// save the table. The class itself is the records' (ClassRecords); the
// window lays their models out and opens the dialogs.
#include "ClassCharts.h"
#include "ClassSheet.h"
#include "FolderLook.h"

#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

class QAbstractItemModel;
class QComboBox;
class QLabel;
class QListView;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace mokupita {

class ClassRecords;
class WatchedFolder;

class ClassWindow : public QWidget {
    Q_OBJECT

public:
    // How long a reading goes on before its progress is shown: a class
    // folder is mostly read sooner, and a bar shown and gone again at once
    // only flickers.
    static constexpr std::chrono::milliseconds kProgressDelay{300};
    // The class table's two views.
    enum class View { ByPupil, ByRun };

    // The charts come from `charts`, which outlives the window. The folder
    // opened is watched through `changeEvents` (the desktop's file system
    // watcher); without one, new runs show through the window's own looks
    // again alone.
    explicit ClassWindow(ClassCharts& charts,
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
    // The printer the print button's preview lays the sheet out for and
    // prints on (outliving the window); the desktop's default printer at
    // each print while none is set.
    void setPrinter(QPrinter* printer);
    // The forms the table is saved in.
    enum class TableFormat { Csv, Workbook };
    // The table shown as a file at `path`, in the order it is sorted: an
    // Excel workbook for a name ending in ".xlsx", a CSV file for ".csv",
    // and `otherwise` for any other name. Returns the names a CSV file
    // could not keep whole (written with "?"). Throws AppError with the
    // message the teacher is shown.
    QStringList saveTable(const QString& path, TableFormat otherwise = TableFormat::Csv) const;

    // From now on the progress of a reading shows after `delay`
    // (kProgressDelay unless changed; at once for zero).
    void setProgressDelay(std::chrono::milliseconds delay);
    // Shows the table by pupil or by run, as the view chooser does.
    void showView(View view);

    ClassRecords* records() const { return m_records; }
    QTableView* table() const { return m_table; }
    // The class table's two models as sorted; the table shows one of them.
    QSortFilterProxyModel* sortedPupils() const { return m_sortedPupils; }
    QSortFilterProxyModel* sortedRuns() const { return m_sortedRuns; }
    // The chart is made when the first runs are shown (nullptr before, and
    // when none could be made): Qt Charts builds a whole graphics scene,
    // which an empty class does not need and the window's first picture
    // should not wait for.
    DivisorChart* chart() const { return m_chart; }
    QTableView* hardProblems() const { return m_hard; }
    QLabel* hardRule() const { return m_hardRule; }
    QTableView* refused() const { return m_refused; }
    QTableView* skipped() const { return m_skipped; }
    // In the table's place while what was opened holds no run.
    QLabel* folderNote() const { return m_folderNote; }
    QListView* missing() const { return m_missing; }
    QLabel* savedCount() const { return m_savedCount; }
    QComboBox* lessonChooser() const { return m_lessonChooser; }
    QComboBox* viewChooser() const { return m_viewChooser; }
    QProgressBar* progress() const { return m_progress; }
    // Above the tables: what stands in the way of reading the folder, when
    // something does (hidden otherwise).
    QLabel* folderBar() const { return m_folderBar; }
    WatchedFolder* watchedFolder() const { return m_folder; }

signals:
    // What was read has been shown (after every look that changed anything,
    // and after every change of the lesson).
    void shown();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showLook(FolderLook& look, bool fresh);
    void fillSortChooser();
    void fillLessonChooser();
    void showFigures();
    void showFolderNote();
    void showChart();
    void showFolderState();
    void openRow(const QModelIndex& sortedIndex);
    void print();
    void chooseAndSave();
    // The open class folder's name (empty unless one folder is open).
    QString className() const;
    QSortFilterProxyModel* shownTable() const;

    ClassCharts& m_charts;
    WatchedFolder* m_folder;
    ClassRecords* m_records;
    QSortFilterProxyModel* m_sortedPupils;
    QSortFilterProxyModel* m_sortedRuns;
    QPushButton* m_open;
    QPushButton* m_print;
    QPushButton* m_save;
    QComboBox* m_lessonChooser;
    QComboBox* m_viewChooser;
    QComboBox* m_sortChooser;
    QLabel* m_folderLabel;
    QProgressBar* m_progress;
    QLabel* m_folderBar;
    QLabel* m_savedCount;
    QTableView* m_table;
    QLabel* m_missingCaption;
    QListView* m_missing;
    QLabel* m_chartPlace;
    DivisorChart* m_chart = nullptr;
    // The chart could not be made; its place says why.
    bool m_noChart = false;
    QLabel* m_hardRule;
    QTableView* m_hard;
    QLabel* m_refusedLabel;
    QTableView* m_refused;
    QLabel* m_skippedLabel;
    QTableView* m_skipped;
    QLabel* m_folderNote;
    // A first look at what was opened has come.
    bool m_looked = false;
    QTimer m_progressDelay;
    QPrinter* m_printer = nullptr;
};

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's window: the class table, where the class goes wrong, the
// files not read, and the buttons that open a folder, print the class sheet
// and save the table.
#include "ClassRuns.h"
#include "ClassSheet.h"
#include "FolderLook.h"

#include <QFileSystemWatcher>
#include <QStringList>
#include <QWidget>

#include <filesystem>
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

class ClassChart;
class WatchedFolder;
class ClassTableModel;

class ClassWindow : public QWidget {
    Q_OBJECT

public:
    // The problems most often wrong that the window lists.
    static constexpr std::size_t kMissedShown = 10;

    // The folder opened is watched through `changeEvents` (the desktop's
    // file system watcher); without one, new runs show through the window's
    // own looks again alone.
    explicit ClassWindow(std::unique_ptr<QFileSystemWatcher> changeEvents = std::make_unique<QFileSystemWatcher>(),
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

    QTableView* table() const { return m_table; }
    QSortFilterProxyModel* sortedRuns() const { return m_sorted; }
    ClassChart* chart() const { return m_chart; }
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
    void showRefused();
    void openPupil(const QModelIndex& sortedIndex);
    void print();
    void chooseAndSave();

    struct Refused {
        QString file;
        QString reason;
    };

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
    ClassChart* m_chart;
    QTableWidget* m_missed;
    QLabel* m_refusedLabel;
    QTableWidget* m_refused;
    std::map<std::filesystem::path, Refused> m_refusedFiles;
};

}  // namespace mokupita

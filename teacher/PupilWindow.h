// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One pupil over the lessons: every run with its date and figures, the rate
// lesson by lesson drawn as a line, the divisors the pupil misses most, and
// every form of the name the runs were saved under. Enter on a run shows its
// problems.
#include "ClassCharts.h"
#include "ClassRecords.h"
#include "PupilSheet.h"

#include <QDialog>
#include <QList>

#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace mokupita {

class ClassTableModel;
class PupilDivisorsModel;

// The pupil's rate on each lesson with an answer, oldest first, as the drill
// writes a rate, with `decimalSeparator` in the words. A lesson of nothing
// answered has no rate, and no point.
QList<LessonRate> lessonRates(const std::vector<std::pair<QDate, Answers>>& lessons, const QString& decimalSeparator);

class PupilWindow : public QDialog {
    Q_OBJECT

public:
    // The trend chart is made by `charts`, here, once.
    PupilWindow(PupilHistory history, ClassCharts& charts, QWidget* parent = nullptr);
    ~PupilWindow() override;

    // The runs, oldest first until the teacher sorts them otherwise.
    QTableView* runs() const { return m_runsView; }
    QSortFilterProxyModel* sortedRuns() const { return m_sortedRuns; }
    QComboBox* sortChooser() const { return m_sortChooser; }
    // Nullptr when no chart could be made; its place says why.
    TrendChart* trend() const { return m_trend; }
    QTableView* divisors() const { return m_divisorsView; }
    // Says which forms of the name were taken as this pupil's; hidden for one.
    QLabel* forms() const { return m_forms; }

    // The class the pupil is in, for the pupil's sheet.
    void setClassName(const QString& name) { m_className = name; }
    // The pupil's sheet as it would be printed now, and printing it.
    PupilSheet sheet() const;
    void printSheet(QPrinter& printer) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openRun(const QModelIndex& sortedIndex);
    void fillSortChooser();
    // The print button and Ctrl+P: the sheet shown before it is printed.
    void print();

    PupilHistory m_history;
    ClassCharts& m_charts;
    QString m_className;
    ClassTableModel* m_runs;
    QSortFilterProxyModel* m_sortedRuns;
    QComboBox* m_sortChooser;
    QTableView* m_runsView;
    TrendChart* m_trend = nullptr;
    PupilDivisorsModel* m_divisors;
    QTableView* m_divisorsView;
    QLabel* m_forms;
    QPushButton* m_print;
    QPushButton* m_close;
};

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassWindow.h"

#include "CellOnFocus.h"
#include "ClassRecords.h"
#include "ClassTableModel.h"
#include "DivisorShares.h"
#include "HardProblemsModel.h"
#include "PrintPreview.h"
#include "PupilRunDialog.h"
#include "PupilTableModel.h"
#include "PupilWindow.h"
#include "RefusedFilesModel.h"
#include "ScreenFit.h"
#include "TeacherWords.h"
#include "WatchedFolder.h"
#include "WindowParts.h"
#include "desktop/ErrorGuard.h"
#include "desktop/FileWriter.h"
#include "desktop/MessageBoxes.h"
#include "desktop/ScreenCentring.h"
#include "desktop/ScrollAreaAccessible.h"
#include "errors/AppError.h"
#include "runfiles/ClassTableFile.h"
#include "runfiles/ClassWorkbook.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMimeData>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardPaths>
#include <QStringListModel>
#include <QStyle>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace mokupita {

namespace {

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(QString(caption).remove(u'&').remove(u'…'));
    return made;
}

QSortFilterProxyModel* sortedBy(QAbstractItemModel* model, QObject* parent)
{
    auto* sorted = new QSortFilterProxyModel(parent);
    sorted->setSourceModel(model);
    sorted->setSortRole(CellTableModel::kSortRole);
    // Names compared as plain text, without case: a collator's compare for
    // each of the many comparisons of a large class cost more than the rest
    // of the sort, and kana in code order are already in the syllabary's.
    sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    // Sorted from the start by the first column, ascending, as the table
    // shows it; a view sorts it again as the teacher asks.
    sorted->sort(0, Qt::AscendingOrder);
    return sorted;
}

// A table's widths, set once from the font: wide enough for the header and
// for the widest cell a class plausibly has, which the model gives. Sized to
// the rows' contents instead, the view measured every row again at each
// change, which cost the most of showing a large class. A longer name can
// still be read by widening its column.
void sizeColumns(QTableView* table)
{
    QHeaderView* header = table->horizontalHeader();
    const QAbstractItemModel* model = table->model();
    const QFontMetrics cells(table->font());
    // A cell's text sits within the focus frame's margin on either side.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 4;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString widest = model->headerData(column, Qt::Horizontal, CellTableModel::kWidestTextRole).toString();
        header->resizeSection(column,
                              std::max(header->sectionSizeHint(column), cells.horizontalAdvance(widest) + margin));
    }
}

// A list keeps room for `rows` rows, below its header, however small the
// window: below that its parts scroll, rather than squeeze a list to
// nothing.
void keepRowsInSight(QAbstractItemView* view, int rows)
{
    int height = 2 * view->frameWidth() + view->horizontalScrollBar()->sizeHint().height();
    if (auto* table = qobject_cast<QTableView*>(view))
        height +=
            table->horizontalHeader()->sizeHint().height() + rows * table->verticalHeader()->defaultSectionSize();
    else
        height +=
            rows * (view->fontMetrics().height() + 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameVMargin));
    view->setMinimumHeight(height);
}

QString dayText(QDate day)
{
    return TeacherWords::kDayText.arg(day.toString(TeacherWords::kDayFormat),
                                      TeacherWords::kWeekdays.at(day.dayOfWeek() - 1));
}

// A table's headers and rows as `role` gives them, in the order sorted.
QList<QStringList> tableTexts(const QAbstractItemModel& model, int role)
{
    QList<QStringList> rows;
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    rows << headers;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < model.columnCount(); ++column)
            line << model.index(row, column).data(role).toString();
        rows << line;
    }
    return rows;
}

// The columns `model` aligns right: its numbers.
QList<int> numberColumns(const QAbstractItemModel& model)
{
    QList<int> columns;
    if (model.rowCount() == 0)
        return columns;
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight)
            columns << column;
    return columns;
}

// The class a sheet is of: the name of each folder opened, or of the folder
// a file opened is in.
QString classNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const QString name = info.isDir() ? QDir(path).dirName() : info.absoluteDir().dirName();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names.join(TeacherWords::kNameSeparator);
}

}  // namespace

ClassWindow::ClassWindow(ClassCharts& charts, std::unique_ptr<QFileSystemWatcher> changeEvents, QWidget* parent)
    : QWidget(parent),
      m_charts(charts),
      m_folder(new WatchedFolder(std::move(changeEvents), this)),
      m_records(new ClassRecords(this)),
      m_sortedPupils(sortedBy(m_records->pupils(), this)),
      m_sortedRuns(sortedBy(m_records->runs(), this)),
      m_open(button(TeacherWords::kOpenButtonCaption, "openButton", this)),
      m_print(button(TeacherWords::kPrintButtonCaption, "printButton", this)),
      m_save(button(TeacherWords::kSaveButtonCaption, "saveButton", this)),
      m_lessonChooser(new QComboBox(this)),
      m_viewChooser(new QComboBox(this)),
      m_sortChooser(new QComboBox(this)),
      m_folderLabel(new QLabel(TeacherWords::kNoFolderText, this)),
      m_progress(new QProgressBar(this)),
      m_folderBar(new QLabel(this)),
      m_savedCount(new QLabel(this)),
      m_table(tableView(m_sortedPupils, "classTable", TeacherWords::kTableReadAs, this)),
      m_missing(new QListView(this)),
      m_chartPlace(new QLabel(TeacherWords::kNoChartText, this)),
      m_hardRule(new QLabel(TeacherWords::kHardRuleText.arg(ClassRecords::kLeastMet), this)),
      m_hard(tableView(m_records->hardProblems(), "missedTable", TeacherWords::kMissedReadAs, this)),
      m_refused(tableView(m_records->refused(), "refusedTable", TeacherWords::kRefusedReadAs, this)),
      m_skipped(tableView(m_records->skipped(), "skippedTable", TeacherWords::kSkippedReadAs, this)),
      m_folderNote(new QLabel(TeacherWords::kFolderNoteText, this))
{
    setObjectName(QStringLiteral("classWindow"));
    setWindowTitle(TeacherWords::kClassWindowTitle);
    setAcceptDrops(true);

    m_folderLabel->setObjectName(QStringLiteral("folderLabel"));
    m_folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress->setObjectName(QStringLiteral("readingProgress"));
    m_progress->setAccessibleName(TeacherWords::kProgressReadAs);
    m_progress->setFormat(TeacherWords::kReadingText.arg(QStringLiteral("%v"), QStringLiteral("%m")));
    m_progress->hide();
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelay);
    connect(&m_progressDelay, &QTimer::timeout, m_progress, &QWidget::show);
    m_folderBar->setObjectName(QStringLiteral("folderBar"));
    m_folderBar->setWordWrap(true);
    m_folderBar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_folderBar->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    m_folderBar->setMargin(4);
    m_folderBar->hide();

    // The chart's place until there are runs to draw, the size the chart
    // takes.
    m_chartPlace->setObjectName(QStringLiteral("chartPlace"));
    m_chartPlace->setAlignment(Qt::AlignCenter);
    m_chartPlace->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_chartPlace->setMinimumSize(kChartMinimumSize);

    m_table->setSortingEnabled(true);
    m_table->sortByColumn(0, Qt::AscendingOrder);
    sizeColumns(m_table);
    // The header sorts by a click only; the chooser sorts by keyboard, and
    // each shows what the other chose.
    m_sortChooser->setObjectName(QStringLiteral("sortChooser"));
    m_sortChooser->setAccessibleName(TeacherWords::kSortReadAs);
    fillSortChooser();
    connect(m_sortChooser, &QComboBox::activated, this, [this](int item) {
        m_table->sortByColumn(item / 2, item % 2 == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                m_sortChooser->setCurrentIndex(column * 2 + (order == Qt::AscendingOrder ? 0 : 1));
            });
    // Enter and a double click both activate a row.
    connect(m_table, &QTableView::activated, this, &ClassWindow::openRow);

    m_viewChooser->setObjectName(QStringLiteral("viewChooser"));
    m_viewChooser->setAccessibleName(TeacherWords::kViewReadAs);
    m_viewChooser->addItems({TeacherWords::kByPupilText, TeacherWords::kByRunText});
    connect(m_viewChooser, &QComboBox::activated, this,
            [this](int item) { showView(item == 0 ? View::ByPupil : View::ByRun); });

    m_lessonChooser->setObjectName(QStringLiteral("lessonChooser"));
    m_lessonChooser->setAccessibleName(TeacherWords::kLessonReadAs);
    m_lessonChooser->addItem(TeacherWords::kWholeFolderText, QDate());
    connect(m_lessonChooser, &QComboBox::activated, this,
            [this](int item) { m_records->showDay(m_lessonChooser->itemData(item).toDate()); });

    m_savedCount->setObjectName(QStringLiteral("savedCount"));
    m_missing->setObjectName(QStringLiteral("missingList"));
    m_missing->setAccessibleName(TeacherWords::kMissingReadAs);
    m_missing->setModel(m_records->missing());
    // Read from its current name when Tab comes in, as the tables are.
    readCurrentCellOnFocus(m_missing);
    m_missing->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_missing->setFlow(QListView::LeftToRight);
    m_missing->setWrapping(true);
    m_hardRule->setObjectName(QStringLiteral("hardRule"));
    m_hardRule->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_open);
    buttons->addWidget(m_print);
    buttons->addWidget(m_save);
    buttons->addWidget(m_folderLabel, 1);
    buttons->addWidget(m_progress);
    auto* choosers = new QHBoxLayout;
    choosers->addWidget(caption(TeacherWords::kLessonCaption, "lessonCaption", m_lessonChooser, this));
    choosers->addWidget(m_lessonChooser);
    choosers->addWidget(caption(TeacherWords::kViewCaption, "viewCaption", m_viewChooser, this));
    choosers->addWidget(m_viewChooser);
    choosers->addWidget(caption(TeacherWords::kSortCaption, "sortCaption", m_sortChooser, this));
    choosers->addWidget(m_sortChooser);
    choosers->addWidget(m_savedCount, 1);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(caption(TeacherWords::kTableCaption, "tableCaption", m_table, left));
    m_folderNote->setObjectName(QStringLiteral("folderNote"));
    m_folderNote->setWordWrap(true);
    m_folderNote->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_folderNote->setMargin(8);
    m_folderNote->hide();
    leftLayout->addWidget(m_folderNote);
    leftLayout->addWidget(m_table, 4);
    m_missingCaption = caption(TeacherWords::kMissingCaption, "missingCaption", m_missing, left);
    leftLayout->addWidget(m_missingCaption);
    // The names grow with the window, as the table does.
    leftLayout->addWidget(m_missing, 1);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_chartPlace, 3);
    rightLayout->addWidget(caption(TeacherWords::kMissedCaption, "missedCaption", m_hard, right));
    rightLayout->addWidget(m_hardRule);
    rightLayout->addWidget(m_hard, 2);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("classSplitter"));
    split->setChildrenCollapsible(false);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    m_refusedLabel = caption(TeacherWords::kRefusedCaption, "refusedCaption", m_refused, this);
    m_refused->setSelectionMode(QAbstractItemView::SingleSelection);

    // Every part within reach on a small screen: where the window is
    // smaller than its parts need, they scroll.
    auto* parts = new QWidget(this);
    parts->setObjectName(QStringLiteral("classParts"));
    auto* layout = new QVBoxLayout(parts);
    layout->addLayout(buttons);
    layout->addLayout(choosers);
    layout->addWidget(m_folderBar);
    layout->addWidget(split, 4);
    layout->addWidget(m_refusedLabel);
    // The files not read grow with the window too, less than the tables.
    layout->addWidget(m_refused, 1);
    // Only when there is something left unread: most folders have nothing.
    m_skippedLabel = caption(TeacherWords::kSkippedCaption, "skippedCaption", m_skipped, this);
    m_skipped->setMaximumHeight(90);
    m_skipped->setSelectionMode(QAbstractItemView::SingleSelection);
    m_skippedLabel->hide();
    m_skipped->hide();
    layout->addWidget(m_skippedLabel);
    layout->addWidget(m_skipped);
    keepRowsInSight(m_table, 3);
    keepRowsInSight(m_missing, 1);
    keepRowsInSight(m_hard, 2);
    keepRowsInSight(m_refused, 2);
    auto* scroll = new ReadableScrollArea(this);
    scroll->setObjectName(QStringLiteral("classScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(parts);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    setTabOrder(m_open, m_print);
    setTabOrder(m_print, m_save);
    setTabOrder(m_save, m_lessonChooser);
    setTabOrder(m_lessonChooser, m_viewChooser);
    setTabOrder(m_viewChooser, m_sortChooser);
    setTabOrder(m_sortChooser, m_table);
    setTabOrder(m_table, m_missing);
    setTabOrder(m_missing, m_hard);
    setTabOrder(m_hard, m_refused);
    setTabOrder(m_refused, m_skipped);

    connect(m_open, &QPushButton::clicked, this, &ClassWindow::chooseFolder);
    connect(m_print, &QPushButton::clicked, this, &ClassWindow::print);
    // Ctrl+P as in every program that prints, besides the button's Alt+P.
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, m_print, &QPushButton::click);
    connect(m_save, &QPushButton::clicked, this, &ClassWindow::chooseAndSave);
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, m_save, &QPushButton::click);
    connect(m_folder, &WatchedFolder::progressed, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_folder, &WatchedFolder::looked, this, &ClassWindow::showLook);
    connect(m_folder, &WatchedFolder::stateChanged, this, &ClassWindow::showFolderState);
    connect(m_records, &ClassRecords::daysChanged, this, &ClassWindow::fillLessonChooser);
    connect(m_records, &ClassRecords::figuresChanged, this, &ClassWindow::showFigures);
    connect(m_records, &ClassRecords::refusedChanged, this, &ClassWindow::showFolderNote);
    showFigures();
    // As large as is best to read, within the screen it opens on; nothing
    // of the size is kept for the next start.
    resizeWithinScreen(*this, QSize(1000, 640));
    centreOnScreenOf(*this, nullptr);
}

ClassWindow::~ClassWindow() = default;

QSortFilterProxyModel* ClassWindow::shownTable() const
{
    return m_viewChooser->currentIndex() == 0 ? m_sortedPupils : m_sortedRuns;
}

void ClassWindow::showView(View view)
{
    const int item = view == View::ByPupil ? 0 : 1;
    m_viewChooser->setCurrentIndex(item);
    QSortFilterProxyModel* shown = shownTable();
    if (m_table->model() == shown)
        return;
    m_table->setModel(shown);
    sizeColumns(m_table);
    m_table->sortByColumn(0, Qt::AscendingOrder);
    fillSortChooser();
}

void ClassWindow::fillSortChooser()
{
    const QAbstractItemModel* shown = m_table->model();
    m_sortChooser->clear();
    for (int column = 0; column < shown->columnCount(); ++column) {
        const QString header = shown->headerData(column, Qt::Horizontal).toString();
        m_sortChooser->addItem(TeacherWords::kSortAscendingText.arg(header));
        m_sortChooser->addItem(TeacherWords::kSortDescendingText.arg(header));
    }
    const QHeaderView* header = m_table->horizontalHeader();
    m_sortChooser->setCurrentIndex(header->sortIndicatorSection() * 2
                                   + (header->sortIndicatorOrder() == Qt::AscendingOrder ? 0 : 1));
}

void ClassWindow::fillLessonChooser()
{
    // Newest first, after the whole folder; the day shown stays chosen.
    m_lessonChooser->clear();
    m_lessonChooser->addItem(TeacherWords::kWholeFolderText, QDate());
    for (const QDate& day : m_records->days())
        m_lessonChooser->addItem(dayText(day), day);
    m_lessonChooser->setCurrentIndex(std::max(0, m_lessonChooser->findData(m_records->dayShown())));
}

void ClassWindow::openPaths(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QStringList shown;
    for (const QString& path : paths)
        shown << QDir::toNativeSeparators(path);
    m_folderLabel->setText(TeacherWords::kFolderText.arg(shown.join(QStringLiteral("、"))));
    m_progress->setRange(0, 0);
    if (m_progressDelay.interval() > 0)
        m_progressDelay.start();
    else
        m_progress->show();
    m_records->setOpened(paths);
    m_looked = false;
    showFolderNote();
    m_folder->open(paths);
}

void ClassWindow::setProgressDelay(std::chrono::milliseconds delay)
{
    m_progressDelay.setInterval(delay);
}

void ClassWindow::chooseFolder()
{
    QFileDialog dialog(this, TeacherWords::kChooseFolderTitle);
    // Qt's own dialog, as the drill's: every desktop asks the same way.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setObjectName(QStringLiteral("chooseFolderDialog"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        openPaths({dialog.selectedFiles().constFirst()});
}

void ClassWindow::showLook(FolderLook& look, bool fresh)
{
    if (fresh) {
        m_progressDelay.stop();
        m_progress->hide();
    } else if (look.read.empty() && look.gone.empty()) {
        return;
    }
    m_looked = true;
    m_records->takeLook(look, fresh);
    showFolderNote();
    emit shown();
}

void ClassWindow::showFolderState()
{
    // The figures shown stay as they were read: the bar says how old they
    // are, and the folder is read again as soon as it can be.
    const QString readAt = m_folder->reachedAt().toString(TeacherWords::kFolderTimeFormat);
    QString text;
    if (m_folder->answer() == WatchedFolder::Answer::NotAnswering) {
        text = readAt.isEmpty() ? TeacherWords::kNotAnsweringYetText : TeacherWords::kNotAnsweringText.arg(readAt);
    } else if (!m_folder->missingPaths().isEmpty()) {
        QStringList shown;
        for (const QString& path : m_folder->missingPaths())
            shown << QDir::toNativeSeparators(path);
        const QString missing = shown.join(TeacherWords::kNameSeparator);
        text = readAt.isEmpty() ? TeacherWords::kFolderMissingText.arg(missing)
                                : TeacherWords::kFolderGoneText.arg(readAt, missing);
    } else if (m_folder->answer() == WatchedFolder::Answer::Slow) {
        text = TeacherWords::kSlowLookText;
    }
    m_folderBar->setText(text);
    m_folderBar->setVisible(!text.isEmpty());
}

void ClassWindow::showFigures()
{
    showChart();
    const QDate day = m_records->dayShown();
    // A day gone from the folder falls back to every day.
    m_lessonChooser->setCurrentIndex(std::max(0, m_lessonChooser->findData(day)));
    // Who saved that day, of the pupils the folder knows; a pupil who never
    // saved is not known, and not guessed at.
    if (day.isNull())
        m_savedCount->setText(TeacherWords::kPupilCountShownText.arg(m_records->pupilsKnown()));
    else
        m_savedCount->setText(
            TeacherWords::kSavedCountText.arg(m_records->pupilsKnown()).arg(m_records->pupilsShown()));
    m_missingCaption->setVisible(!day.isNull());
    m_missing->setVisible(!day.isNull());
    QString rule = TeacherWords::kHardRuleText.arg(ClassRecords::kLeastMet);
    if (m_records->hardLeftOff() > 0)
        rule += TeacherWords::kHardLeftOffText.arg(m_records->hardLeftOff());
    m_hardRule->setText(rule);
    m_hard->resizeColumnsToContents();
    m_refused->resizeColumnToContents(RefusedFilesModel::FileColumn);
}

void ClassWindow::showFolderNote()
{
    // Said only of what was read whole: a file refused is a run that was
    // there, and the list below says why it was not read.
    const bool noted = m_looked && !m_records->hasRuns() && m_records->refused()->rowCount() == 0;
    m_folderNote->setVisible(noted);
    // Heard with the empty table, which Tab reaches; the note itself is not.
    m_table->setAccessibleDescription(noted ? m_folderNote->text() : QString());
    const bool anySkipped = m_records->skipped()->rowCount() > 0;
    m_skippedLabel->setVisible(anySkipped);
    m_skipped->setVisible(anySkipped);
    if (anySkipped)
        m_skipped->resizeColumnToContents(RefusedFilesModel::FileColumn);
}

void ClassWindow::showChart()
{
    if (!m_chart) {
        if (!m_records->hasRuns() || m_noChart)
            return;
        try {
            m_chart = m_charts.makeDivisorChart(this);
        } catch (const AppError& error) {
            // Said in the chart's place, once: the table and the lists are
            // whole without it, and a box at every look of a lesson would
            // stand in the teacher's way.
            m_noChart = true;
            // The file's path and the system's reason may be long.
            m_chartPlace->setWordWrap(true);
            m_chartPlace->setText(QString::fromStdString(error.what()));
            return;
        }
        delete m_chartPlace->parentWidget()->layout()->replaceWidget(m_chartPlace, m_chart->widget());
        delete std::exchange(m_chartPlace, nullptr);
        // A layout shows a child added to a window already on screen only
        // with a later turn of the event loop; until then the window would
        // be painted with neither the place nor the chart.
        m_chart->widget()->show();
    }
    m_chart->showShares(divisorShares(m_records->tallies(), QLocale().decimalPoint()));
}

void ClassWindow::openRow(const QModelIndex& sortedIndex)
{
    const QSortFilterProxyModel* shown = shownTable();
    const QModelIndex index = shown->mapToSource(sortedIndex);
    if (!index.isValid())
        return;
    QDialog* dialog = nullptr;
    if (shown == m_sortedPupils) {
        auto* pupil = new PupilWindow(m_records->history(index.row()), m_charts, this);
        pupil->setClassName(classNames(m_folder->openedPaths()));
        dialog = pupil;
    } else {
        dialog = new PupilRunDialog(m_records->runs()->run(index.row()), this);
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

QStringList ClassWindow::saveTable(const QString& path, TableFormat otherwise) const
{
    // A plain "." in the file: a spreadsheet reads the number by its own
    // convention, whatever the desktop shows.
    const QSortFilterProxyModel& shown = *shownTable();
    std::vector<TableRow> rows;
    std::vector<TableCell::Kind> kinds;
    TableRow& header = rows.emplace_back();
    for (int column = 0; column < shown.columnCount(); ++column) {
        header.push_back({TableCell::Kind::Text, shown.headerData(column, Qt::Horizontal).toString().toStdString()});
        switch (shown.headerData(column, Qt::Horizontal, CellTableModel::kColumnKindRole)
                    .value<CellTableModel::ColumnKind>()) {
        case CellTableModel::ColumnKind::Number:
            kinds.push_back(TableCell::Kind::Number);
            break;
        case CellTableModel::ColumnKind::Time:
            kinds.push_back(TableCell::Kind::Time);
            break;
        case CellTableModel::ColumnKind::Text:
            kinds.push_back(TableCell::Kind::Text);
            break;
        }
    }
    for (int row = 0; row < shown.rowCount(); ++row) {
        TableRow& line = rows.emplace_back();
        for (int column = 0; column < shown.columnCount(); ++column)
            line.push_back({kinds[static_cast<std::size_t>(column)],
                            shown.index(row, column).data(CellTableModel::kFileTextRole).toString().toStdString()});
    }

    const QString suffix = QFileInfo(path).suffix();
    const bool workbook =
        suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0
        || (suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0 && otherwise == TableFormat::Workbook);
    if (workbook) {
        const std::string sheetName = workbookSheetName(className().toStdString());
        writeWholeFile(path, QByteArray::fromStdString(classWorkbookBytes(rows, sheetName)));
        return {};
    }
    writeWholeFile(path, QByteArray::fromStdString(classTableFileBytes(rows)));
    QStringList lost;
    for (const std::string& text : textsCp932Lacks(rows))
        lost << QString::fromStdString(text);
    return lost;
}

QString ClassWindow::className() const
{
    const QStringList opened = m_folder->openedPaths();
    if (opened.size() != 1 || !QFileInfo(opened.constFirst()).isDir())
        return {};
    return QFileInfo(QDir::cleanPath(opened.constFirst())).fileName();
}

void ClassWindow::chooseAndSave()
{
    QFileDialog dialog(this, TeacherWords::kSaveTableTitle);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The workbook first: it keeps every cell as it is, where the CSV file
    // turns "05" into 5 and loses what Shift_JIS lacks.
    dialog.setNameFilters({TeacherWords::kExcelFilter, TeacherWords::kCsvFilter});
    const auto suffixOf = [](const QString& filter) {
        return filter == TeacherWords::kCsvFilter ? QStringLiteral("csv") : QStringLiteral("xlsx");
    };
    // A name typed without an extension takes the chosen type's; the dialog
    // itself changes the extension of the name in its field to the type
    // chosen.
    dialog.setDefaultSuffix(suffixOf(TeacherWords::kExcelFilter));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    dialog.setObjectName(QStringLiteral("saveTableDialog"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // With its extension, so that a class folder named with a dot in it
    // ("R6.4年1組") is still saved with one.
    const QString name = className();
    dialog.selectFile((name.isEmpty() ? TeacherWords::kSavedTableName : name) + QStringLiteral(".xlsx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const TableFormat chosen =
        dialog.selectedNameFilter() == TeacherWords::kCsvFilter ? TableFormat::Csv : TableFormat::Workbook;
    guarded(this, [this, &path, chosen] {
        const QStringList lost = saveTable(path, chosen);
        // Said once the file is written: the table is saved either way.
        if (!lost.isEmpty())
            showMessage(this, TeacherWords::kCsvLostCharactersText.arg(lost.join(TeacherWords::kNameSeparator)));
    });
}

ClassSheet ClassWindow::sheet() const
{
    ClassSheet sheet;
    sheet.folder = m_folder->openedPaths().join(QStringLiteral("、"));
    const QDate day = m_records->dayShown();
    sheet.className = classNames(m_folder->openedPaths());
    sheet.period = day.isNull() ? TeacherWords::kWholeFolderText : dayText(day);
    sheet.pupilCount =
        day.isNull() ? TeacherWords::kPupilCountShownText.arg(m_records->pupilsKnown())
                     : TeacherWords::kSavedCountText.arg(m_records->pupilsKnown()).arg(m_records->pupilsShown());
    sheet.printedAt = QDateTime::currentDateTime().toString(TeacherWords::kPrintedTimeFormat);
    // On paper with the desktop's decimal separator, as on the screen.
    QList<QStringList> table = tableTexts(*shownTable(), Qt::DisplayRole);
    sheet.tableHeaders = table.takeFirst();
    sheet.tableRows = table;
    sheet.tableNumberColumns = numberColumns(*shownTable());
    const DivisorShares shares = divisorShares(m_records->tallies(), QLocale().decimalPoint());
    sheet.shares = shares.inWords;
    // Drawn by a chart of its own, at the printed size rather than the
    // window's; with no chart in the window, none on paper either.
    if (m_chart) {
        const std::unique_ptr<DivisorChart> printed(m_charts.makeDivisorChart(nullptr));
        printed->showShares(shares);
        // Twice the pixels of its size on paper, to stay sharp there.
        sheet.chart = printed->picture(QSize(600, 300), 2);
    }
    sheet.hardRule = m_hardRule->text();
    QList<QStringList> hard = tableTexts(*m_records->hardProblems(), Qt::DisplayRole);
    sheet.missedHeaders = hard.takeFirst();
    sheet.missedRows = hard;
    sheet.missedNumberColumns = numberColumns(*m_records->hardProblems());
    sheet.missing = m_records->missing()->stringList();
    return sheet;
}

void ClassWindow::printSheet(QPrinter& printer) const
{
    printClassSheet(sheet(), printer);
}

void ClassWindow::setPrinter(QPrinter* printer)
{
    m_printer = printer;
}

void ClassWindow::print()
{
    std::unique_ptr<QPrinter> ownPrinter;
    QPrinter* printer = m_printer;
    if (!printer) {
        ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = ownPrinter.get();
    }
    previewAndPrint(this, TeacherWords::kSheetTitle, *printer, [this](QPrinter& target) { printSheet(target); });
}

void ClassWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void ClassWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    openPaths(paths);
}

}  // namespace mokupita

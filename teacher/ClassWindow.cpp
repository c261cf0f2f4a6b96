// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassWindow.h"

#include "CellOnFocus.h"
#include "ClassTableModel.h"
#include "DivisorShares.h"
#include "ProblemText.h"
#include "PupilRunDialog.h"
#include "TeacherWords.h"
#include "WatchedFolder.h"
#include "desktop/ErrorGuard.h"
#include "desktop/FileWriter.h"
#include "errors/AppError.h"
#include "runfiles/ClassFigures.h"
#include "runfiles/ClassTableFile.h"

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
#include <QLocale>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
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

QTableWidget* listTable(const QStringList& headers, const char* name, const QString& readAs, QWidget* parent)
{
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(readAs);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control; the arrows move within it.
    table->setTabKeyNavigation(false);
    readCurrentCellOnFocus(table);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// The class table's widths, set once from the font: wide enough for the
// header and for the widest cell a class plausibly has. Sized to the rows'
// contents instead, the view measured every row again at each change, which
// cost the most of showing a large class. A longer name can still be read by
// widening its column.
void sizeColumns(QTableView* table)
{
    static const QStringList kWidest{QStringLiteral("kumi12/わたなべ　さくらこ"), QStringLiteral("0000/00/00 00:00"),
                                     QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("100.0")};
    QHeaderView* header = table->horizontalHeader();
    const QFontMetrics cells(table->font());
    // A cell's text sits within the focus frame's margin on either side.
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 4;
    for (int column = 0; column < ClassTableModel::ColumnCount; ++column)
        header->resizeSection(column, std::max(header->sectionSizeHint(column),
                                               cells.horizontalAdvance(kWidest.at(column)) + margin));
}

QLabel* caption(const QString& text, const char* name, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QString pathText(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

}  // namespace

ClassWindow::ClassWindow(ChartMaker makeChart, std::unique_ptr<QFileSystemWatcher> changeEvents, QWidget* parent)
    : QWidget(parent),
      m_makeChart(std::move(makeChart)),
      m_folder(new WatchedFolder(std::move(changeEvents), this)),
      m_runs(new ClassTableModel(this)),
      m_sorted(new QSortFilterProxyModel(this)),
      m_open(button(TeacherWords::kOpenButtonCaption, "openButton", this)),
      m_print(button(TeacherWords::kPrintButtonCaption, "printButton", this)),
      m_save(button(TeacherWords::kSaveButtonCaption, "saveButton", this)),
      m_sortChooser(new QComboBox(this)),
      m_folderLabel(new QLabel(TeacherWords::kNoFolderText, this)),
      m_progress(new QProgressBar(this)),
      m_table(new QTableView(this)),
      m_chartPlace(new QLabel(TeacherWords::kNoChartText, this)),
      m_missed(
          listTable({TeacherWords::kProblemHeader, TeacherWords::kMissedByHeader, TeacherWords::kRightAnswerHeader},
                    "missedTable", TeacherWords::kMissedReadAs, this)),
      m_refused(listTable({TeacherWords::kFileHeader, TeacherWords::kReasonHeader}, "refusedTable",
                          TeacherWords::kRefusedReadAs, this))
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

    // The chart's place until there are runs to draw, the size the chart
    // takes.
    m_chartPlace->setObjectName(QStringLiteral("chartPlace"));
    m_chartPlace->setAlignment(Qt::AlignCenter);
    m_chartPlace->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_chartPlace->setMinimumSize(kChartMinimumSize);

    m_sorted->setSourceModel(m_runs);
    m_sorted->setSortRole(ClassTableModel::kSortRole);
    // Names compared as plain text, without case: a collator's compare for
    // each of the many comparisons of a large class cost more than the rest
    // of the sort, and kana in code order are already in the syllabary's.
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_table->setObjectName(QStringLiteral("classTable"));
    m_table->setAccessibleName(TeacherWords::kTableReadAs);
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(ClassTableModel::PupilColumn, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    readCurrentCellOnFocus(m_table);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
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
    connect(m_table, &QTableView::activated, this, &ClassWindow::openPupil);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_open);
    buttons->addWidget(m_print);
    buttons->addWidget(m_save);
    buttons->addWidget(caption(TeacherWords::kSortCaption, "sortCaption", m_sortChooser, this));
    buttons->addWidget(m_sortChooser);
    buttons->addWidget(m_folderLabel, 1);
    buttons->addWidget(m_progress);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(caption(TeacherWords::kTableCaption, "tableCaption", m_table, left));
    leftLayout->addWidget(m_table);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_chartPlace, 3);
    rightLayout->addWidget(caption(TeacherWords::kMissedCaption, "missedCaption", m_missed, right));
    rightLayout->addWidget(m_missed, 2);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("classSplitter"));
    split->setChildrenCollapsible(false);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    m_refusedLabel = caption(TeacherWords::kRefusedCaption, "refusedCaption", m_refused, this);
    m_refused->setMaximumHeight(120);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);
    layout->addWidget(m_refusedLabel);
    layout->addWidget(m_refused);

    setTabOrder(m_open, m_print);
    setTabOrder(m_print, m_save);
    setTabOrder(m_save, m_sortChooser);
    setTabOrder(m_sortChooser, m_table);
    setTabOrder(m_table, m_missed);
    setTabOrder(m_missed, m_refused);

    connect(m_open, &QPushButton::clicked, this, &ClassWindow::chooseFolder);
    connect(m_print, &QPushButton::clicked, this, &ClassWindow::print);
    connect(m_save, &QPushButton::clicked, this, &ClassWindow::chooseAndSave);
    connect(m_folder, &WatchedFolder::progressed, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(m_folder, &WatchedFolder::looked, this, &ClassWindow::showLook);
    resize(1000, 640);
}

ClassWindow::~ClassWindow() = default;

void ClassWindow::fillSortChooser()
{
    for (int column = 0; column < ClassTableModel::ColumnCount; ++column) {
        const QString header = m_runs->headerData(column, Qt::Horizontal).toString();
        m_sortChooser->addItem(TeacherWords::kSortAscendingText.arg(header));
        m_sortChooser->addItem(TeacherWords::kSortDescendingText.arg(header));
    }
    const QHeaderView* header = m_table->horizontalHeader();
    m_sortChooser->setCurrentIndex(header->sortIndicatorSection() * 2
                                   + (header->sortIndicatorOrder() == Qt::AscendingOrder ? 0 : 1));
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
    // Only the views whose contents changed are filled again: a view filled
    // anew is painted anew, and an empty folder opened should not paint the
    // window twice.
    bool runsChanged = false;
    bool refusedChanged = false;
    if (fresh) {
        m_progressDelay.stop();
        m_progress->hide();
        refusedChanged = !m_refusedFiles.empty();
        m_refusedFiles.clear();
        std::vector<PupilRun> runs;
        runs.reserve(look.read.size());
        for (ReadOutcome& read : look.read) {
            if (auto* run = std::get_if<PupilRun>(&read.outcome))
                runs.push_back(std::move(*run));
        }
        runsChanged = !runs.empty() || !m_runs->runs().empty();
        if (runsChanged)
            m_runs->setRuns(std::move(runs));
    } else {
        if (look.read.empty() && look.gone.empty())
            return;
        runsChanged = true;
        for (const std::filesystem::path& path : look.gone) {
            m_runs->removeRun(path);
            refusedChanged |= m_refusedFiles.erase(path) > 0;
        }
        for (ReadOutcome& read : look.read) {
            if (auto* run = std::get_if<PupilRun>(&read.outcome)) {
                m_runs->putRun(std::move(*run));
                refusedChanged |= m_refusedFiles.erase(read.entry.path) > 0;
            } else {
                m_runs->removeRun(read.entry.path);
            }
        }
    }
    for (const ReadOutcome& read : look.read) {
        if (const auto* refused = std::get_if<RefusedFile>(&read.outcome)) {
            m_refusedFiles[read.entry.path] = {pathText(read.entry.path), QString::fromStdString(refused->reason)};
            refusedChanged = true;
        }
    }
    if (runsChanged)
        showClassViews();
    if (refusedChanged)
        showRefused();
    emit shown();
}

void ClassWindow::showClassViews()
{
    std::vector<const PupilRun*> runs;
    runs.reserve(m_runs->runs().size());
    for (const PupilRun& run : m_runs->runs())
        runs.push_back(&run);
    showChart(runs);
    const std::vector<MissedProblem> missed = mostMissed(runs, kMissedShown);
    m_missed->setRowCount(static_cast<int>(missed.size()));
    int row = 0;
    for (const MissedProblem& problem : missed) {
        m_missed->setItem(row, 0, cell(problemText(problem.dividend, problem.divisor)));
        m_missed->setItem(row, 1, cell(TeacherWords::kPupilCountText.arg(problem.pupils)));
        m_missed->setItem(row, 2, cell(answerText(problem.quotient(), problem.remainder())));
        ++row;
    }
    m_missed->resizeColumnsToContents();
}

void ClassWindow::showChart(const std::vector<const PupilRun*>& runs)
{
    if (!m_chart) {
        if (runs.empty() || m_noChart)
            return;
        try {
            m_chart = m_makeChart(this);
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
    m_chart->showShares(divisorShares(divisorTallies(runs), QLocale().decimalPoint()));
}

void ClassWindow::showRefused()
{
    // Relative to the folder opened, where the file is in it.
    const QStringList opened = m_folder->openedPaths();
    const QDir folder(opened.size() == 1 ? opened.constFirst() : QString());
    m_refused->setRowCount(static_cast<int>(m_refusedFiles.size()));
    int row = 0;
    for (const auto& [path, refused] : m_refusedFiles) {
        QString file = refused.file;
        if (opened.size() == 1 && QFileInfo(opened.constFirst()).isDir())
            file = folder.relativeFilePath(file);
        m_refused->setItem(row, 0, cell(file));
        m_refused->setItem(row, 1, cell(refused.reason));
        ++row;
    }
    m_refused->resizeColumnToContents(0);
}

void ClassWindow::openPupil(const QModelIndex& sortedIndex)
{
    const QModelIndex index = m_sorted->mapToSource(sortedIndex);
    if (!index.isValid())
        return;
    auto* dialog = new PupilRunDialog(m_runs->run(index.row()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

std::vector<const PupilRun*> ClassWindow::sortedRunList() const
{
    std::vector<const PupilRun*> runs;
    runs.reserve(static_cast<std::size_t>(m_sorted->rowCount()));
    for (int row = 0; row < m_sorted->rowCount(); ++row)
        runs.push_back(&m_runs->run(m_sorted->mapToSource(m_sorted->index(row, 0)).row()));
    return runs;
}

void ClassWindow::saveTable(const QString& path) const
{
    // A plain "." in the file: a spreadsheet reads the number by its own
    // convention, whatever the desktop shows.
    writeWholeFile(path, QByteArray::fromStdString(classTableFileBytes(classTableRows(sortedRunList(), "."))));
}

void ClassWindow::chooseAndSave()
{
    QFileDialog dialog(this, TeacherWords::kSaveTableTitle);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(TeacherWords::kCsvFilter);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setObjectName(QStringLiteral("saveTableDialog"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(TeacherWords::kSavedFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    guarded(this, [this, &path] { saveTable(path); });
}

ClassSheet ClassWindow::sheet() const
{
    ClassSheet sheet;
    sheet.folder = m_folder->openedPaths().join(QStringLiteral("、"));
    sheet.printedAt = QDateTime::currentDateTime().toString(TeacherWords::kPrintedTimeFormat);
    sheet.tableHeaders = ClassTableModel::headers();
    // On paper with the desktop's decimal separator, as on the screen.
    for (int row = 0; row < m_sorted->rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < ClassTableModel::ColumnCount; ++column)
            line << m_sorted->index(row, column).data().toString();
        sheet.tableRows << line;
    }
    std::vector<const PupilRun*> runs;
    for (const PupilRun& run : m_runs->runs())
        runs.push_back(&run);
    const DivisorShares shares = divisorShares(divisorTallies(runs), QLocale().decimalPoint());
    sheet.shares = shares.inWords;
    // Drawn by a chart of its own, at the printed size rather than the
    // window's; with no chart in the window, none on paper either.
    if (m_chart) {
        const std::unique_ptr<DivisorChart> printed(m_makeChart(nullptr));
        printed->showShares(shares);
        // Twice the pixels of its size on paper, to stay sharp there.
        sheet.chart = printed->picture(QSize(600, 300), 2);
    }
    for (int column = 0; column < m_missed->columnCount(); ++column)
        sheet.missedHeaders << m_missed->horizontalHeaderItem(column)->text();
    for (int row = 0; row < m_missed->rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < m_missed->columnCount(); ++column)
            line << m_missed->item(row, column)->text();
        sheet.missedRows << line;
    }
    return sheet;
}

void ClassWindow::printSheet(QPrinter& printer) const
{
    printClassSheet(sheet(), printer);
}

void ClassWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(TeacherWords::kSheetTitle);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { printSheet(*target); });
    preview.exec();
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PupilWindow.h"

#include "ClassTableModel.h"
#include "ProblemText.h"
#include "PupilDivisorsModel.h"
#include "PupilRunDialog.h"
#include "ScreenFit.h"
#include "SheetPreview.h"
#include "TeacherWords.h"
#include "WindowParts.h"
#include "errors/AppError.h"
#include "results/RateText.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace mokupita {

namespace {

// Each column as wide as its widest cell, and as the focus frame round the
// current cell, which moves the cell's text inwards.
void fitColumns(QTableView* table)
{
    table->resizeColumnsToContents();
    QHeaderView* header = table->horizontalHeader();
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int column = 0; column < header->count(); ++column)
        header->resizeSection(column, header->sectionSize(column) + margin);
}

// The first row current, so that the arrows and Enter work from the first
// Tab into the table.
void startAtFirstRow(QTableView* table)
{
    if (table->model()->rowCount() > 0)
        table->setCurrentIndex(table->model()->index(0, 0));
}

}  // namespace

QList<LessonRate> lessonRates(const std::vector<std::pair<QDate, Answers>>& lessons, const QString& decimalSeparator)
{
    QList<LessonRate> rates;
    for (const auto& [day, answers] : lessons) {
        const std::optional<float> rate = answers.rate();
        if (!rate)
            continue;
        // The point stands where the rate the teacher reads does: the drill's
        // one decimal, not the single-precision value behind it.
        const QString written = QString::fromStdString(rateText(*rate, decimalSeparator.toStdString()));
        rates.push_back({day, rateTenths(*rate) / 10.0,
                         TeacherWords::kLessonRateText.arg(day.toString(TeacherWords::kDayFormat), written)
                             .arg(answers.answered)});
    }
    return rates;
}

PupilWindow::PupilWindow(PupilHistory history, ClassCharts& charts, QWidget* parent)
    : QDialog(parent),
      m_history(std::move(history)),
      m_charts(charts),
      m_runs(new ClassTableModel(this)),
      m_sortedRuns(new QSortFilterProxyModel(this)),
      m_sortChooser(new QComboBox(this)),
      m_runsView(tableView(m_sortedRuns, "pupilRuns", TeacherWords::kPupilRunsReadAs, this)),
      m_divisors(new PupilDivisorsModel(this)),
      m_divisorsView(tableView(m_divisors, "pupilDivisors", TeacherWords::kPupilDivisorsReadAs, this)),
      m_forms(new QLabel(this)),
      m_print(new QPushButton(TeacherWords::kPrintButtonCaption, this)),
      m_close(new QPushButton(TeacherWords::kCloseButtonCaption, this))
{
    setObjectName(QStringLiteral("pupilWindow"));
    setWindowTitle(TeacherWords::kPupilHistoryTitle.arg(m_history.name));

    // The runs' names are their files' (ｱｵｷ_0107, kumi2/あおき): the teacher
    // sees which file each run is.
    std::vector<const PupilRun*> runs;
    for (const PupilRun& run : m_history.runs)
        runs.push_back(&run);
    m_runs->setRuns(std::move(runs));
    m_sortedRuns->setSourceModel(m_runs);
    m_sortedRuns->setSortRole(CellTableModel::kSortRole);
    m_sortedRuns->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_runsView->setSortingEnabled(true);
    m_runsView->sortByColumn(ClassTableModel::SavedColumn, Qt::AscendingOrder);
    fitColumns(m_runsView);
    startAtFirstRow(m_runsView);
    // Enter and a double click both activate a run.
    connect(m_runsView, &QTableView::activated, this, &PupilWindow::openRun);

    // The header sorts by a click only; the chooser sorts by keyboard, and
    // each shows what the other chose.
    m_sortChooser->setObjectName(QStringLiteral("sortChooser"));
    m_sortChooser->setAccessibleName(TeacherWords::kSortReadAs);
    fillSortChooser();
    connect(m_sortChooser, &QComboBox::activated, this, [this](int item) {
        m_runsView->sortByColumn(item / 2, item % 2 == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(m_runsView->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                m_sortChooser->setCurrentIndex(column * 2 + (order == Qt::AscendingOrder ? 0 : 1));
            });

    m_divisors->setTallies(m_history.divisors);
    fitColumns(m_divisorsView);
    startAtFirstRow(m_divisorsView);

    // Which names were taken as one pupil's, said where the window begins
    // and with the runs a screen reader comes to first.
    m_forms->setObjectName(QStringLiteral("pupilForms"));
    m_forms->setWordWrap(true);
    if (m_history.forms.size() > 1) {
        m_forms->setText(TeacherWords::kMergedFormsText.arg(m_history.forms.join(TeacherWords::kNameSeparator)));
        m_runsView->setAccessibleDescription(m_forms->text());
    }
    m_forms->setVisible(m_history.forms.size() > 1);

    QWidget* trendPlace = nullptr;
    try {
        m_trend = charts.makeTrendChart(this);
        m_trend->showRates(lessonRates(m_history.lessons, QLocale().decimalPoint()));
        trendPlace = m_trend->widget();
    } catch (const AppError& error) {
        // Said in the chart's place: the runs and the divisors are whole
        // without it.
        m_trend = nullptr;
        auto* why = new QLabel(QString::fromStdString(error.what()), this);
        why->setObjectName(QStringLiteral("trendPlace"));
        why->setAlignment(Qt::AlignCenter);
        why->setWordWrap(true);
        why->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        why->setMinimumSize(kChartMinimumSize);
        trendPlace = why;
    }

    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setAccessibleName(QString(TeacherWords::kCloseButtonCaption).remove(u'&'));
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    m_print->setObjectName(QStringLiteral("printButton"));
    m_print->setAccessibleName(QString(TeacherWords::kPrintButtonCaption).remove(u'&').remove(u'…'));
    connect(m_print, &QPushButton::clicked, this, &PupilWindow::print);
    auto* printKey = new QShortcut(QKeySequence::Print, this);
    connect(printKey, &QShortcut::activated, this, &PupilWindow::print);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_print, QDialogButtonBox::ActionRole);
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);

    auto* runsHead = new QHBoxLayout;
    runsHead->addWidget(caption(TeacherWords::kPupilRunsCaption, "runsCaption", m_runsView, this), 1);
    runsHead->addWidget(caption(TeacherWords::kSortCaption, "sortCaption", m_sortChooser, this));
    runsHead->addWidget(m_sortChooser);
    auto* divisors = new QVBoxLayout;
    divisors->addWidget(caption(TeacherWords::kPupilDivisorsCaption, "divisorsCaption", m_divisorsView, this));
    divisors->addWidget(m_divisorsView, 1);
    auto* below = new QHBoxLayout;
    below->addWidget(trendPlace, 3);
    below->addLayout(divisors, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_forms);
    layout->addLayout(runsHead);
    layout->addWidget(m_runsView, 1);
    layout->addLayout(below, 1);
    layout->addWidget(buttons);

    setTabOrder(m_sortChooser, m_runsView);
    if (m_trend) {
        setTabOrder(m_runsView, m_trend->widget());
        setTabOrder(m_trend->widget(), m_divisorsView);
    } else {
        setTabOrder(m_runsView, m_divisorsView);
    }
    setTabOrder(m_divisorsView, m_print);
    setTabOrder(m_print, m_close);
    m_runsView->setFocus();
    resizeWithinScreen(*this, QSize(820, 680));
}

PupilWindow::~PupilWindow() = default;

void PupilWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter is the control's that has the focus (on a run it opens the run,
    // on the button it closes), and goes no further: a dialog gives the Enter
    // a table passes on to its default button, which would be the close
    // button here, or the problems' own as soon as they open.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PupilWindow::fillSortChooser()
{
    m_sortChooser->clear();
    for (int column = 0; column < m_sortedRuns->columnCount(); ++column) {
        const QString header = m_sortedRuns->headerData(column, Qt::Horizontal).toString();
        m_sortChooser->addItem(TeacherWords::kSortAscendingText.arg(header));
        m_sortChooser->addItem(TeacherWords::kSortDescendingText.arg(header));
    }
    const QHeaderView* header = m_runsView->horizontalHeader();
    m_sortChooser->setCurrentIndex(header->sortIndicatorSection() * 2
                                   + (header->sortIndicatorOrder() == Qt::AscendingOrder ? 0 : 1));
}

void PupilWindow::openRun(const QModelIndex& sortedIndex)
{
    const QModelIndex index = m_sortedRuns->mapToSource(sortedIndex);
    if (!index.isValid())
        return;
    auto* dialog = new PupilRunDialog(m_runs->run(index.row()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

PupilSheet PupilWindow::sheet() const
{
    PupilSheet sheet;
    sheet.name = m_history.name;
    sheet.className = m_className;
    sheet.printedAt = QDateTime::currentDateTime().toString(TeacherWords::kPrintedTimeFormat);
    sheet.runCount = static_cast<int>(m_history.runs.size());
    // As the teacher sorted them.
    sheet.runs = sheetTable(*m_sortedRuns);

    const QString point = QLocale().decimalPoint();
    sheet.lessons.headers = {TeacherWords::kLessonReadAs, TeacherWords::kRunsHeader, TeacherWords::kAnsweredHeader,
                             TeacherWords::kRightHeader, TeacherWords::kRateHeader};
    sheet.lessons.numberColumns = {1, 2, 3, 4};
    for (const auto& [day, answers] : m_history.lessons) {
        const std::optional<float> rate = answers.rate();
        sheet.lessons.rows << QStringList{TeacherWords::kDayText.arg(day.toString(TeacherWords::kDayFormat),
                                                                     TeacherWords::kWeekdays.at(day.dayOfWeek() - 1)),
                                          QString::number(answers.runs), QString::number(answers.answered),
                                          QString::number(answers.right),
                                          rate ? QString::fromStdString(rateText(*rate, point.toStdString()))
                                               : TeacherWords::kNoRateText};
    }
    // Drawn by a chart of its own at the printed size, as the class sheet's.
    if (m_trend) {
        const std::unique_ptr<TrendChart> printed(m_charts.makeTrendChart(nullptr));
        printed->showRates(lessonRates(m_history.lessons, point));
        sheet.trend = printed->picture(QSize(600, 260), 2);
    }
    sheet.divisors = sheetTable(*m_divisors);

    // Every wrong answer, run by run, oldest first.
    sheet.missed.headers = {m_runs->headers().value(ClassTableModel::SavedColumn), TeacherWords::kNumberHeader,
                            TeacherWords::kProblemHeader, TeacherWords::kEnteredHeader,
                            TeacherWords::kRightAnswerHeader};
    sheet.missed.numberColumns = {1};
    for (const PupilRun& run : m_history.runs) {
        const QString saved =
            QDateTime::fromSecsSinceEpoch(run.savedAtSeconds).toString(TeacherWords::kSavedTimeFormat);
        for (const SavedProblem& problem : run.run.problems)
            if (!problem.right)
                sheet.missed.rows << QStringList{saved, QString::number(problem.number),
                                                 problemText(problem.dividend, problem.divisor),
                                                 answerText(problem.enteredQuotient, problem.enteredRemainder),
                                                 answerText(problem.quotient(), problem.remainder())};
    }
    return sheet;
}

void PupilWindow::printSheet(QPrinter& printer) const
{
    printPupilSheet(sheet(), printer);
}

void PupilWindow::print()
{
    previewSheet(this, TeacherWords::kPupilSheetTitle.arg(m_history.name),
                 [this](QPrinter& printer) { printSheet(printer); });
}

}  // namespace mokupita

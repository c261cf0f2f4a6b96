// SPDX-License-Identifier: GPL-3.0-or-later
#include "PupilRunDialog.h"

#include "ProblemText.h"
#include "TeacherWords.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mokupita {

namespace {

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment);
    return item;
}

}  // namespace

PupilRunDialog::PupilRunDialog(const PupilRun& run, QWidget* parent)
    : QDialog(parent), m_problems(new QTableWidget(this))
{
    setObjectName(QStringLiteral("pupilRunDialog"));
    const QString pupil = QString::fromStdString(run.pupil);
    setWindowTitle(TeacherWords::kPupilWindowTitle.arg(pupil));

    m_problems->setObjectName(QStringLiteral("problemTable"));
    m_problems->setAccessibleName(TeacherWords::kProblemsReadAs);
    m_problems->setColumnCount(5);
    m_problems->setHorizontalHeaderLabels({TeacherWords::kNumberHeader, TeacherWords::kProblemHeader,
                                           TeacherWords::kEnteredHeader, TeacherWords::kMarkHeader,
                                           TeacherWords::kRightAnswerHeader});
    m_problems->verticalHeader()->hide();
    m_problems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_problems->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_problems->setTabKeyNavigation(false);
    m_problems->setRowCount(static_cast<int>(run.run.problems.size()));
    int row = 0;
    for (const SavedProblem& problem : run.run.problems) {
        m_problems->setItem(row, 0, cell(QString::number(problem.number), Qt::AlignRight | Qt::AlignVCenter));
        m_problems->setItem(row, 1, cell(problemText(problem.dividend, problem.divisor)));
        m_problems->setItem(row, 2, cell(answerText(problem.enteredQuotient, problem.enteredRemainder)));
        m_problems->setItem(row, 3,
                            cell(problem.right ? TeacherWords::kRightMark : TeacherWords::kWrongMark,
                                 Qt::AlignCenter));
        m_problems->setItem(row, 4,
                            cell(problem.right ? QString() : answerText(problem.quotient(), problem.remainder())));
        ++row;
    }
    m_problems->resizeColumnsToContents();
    m_problems->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(TeacherWords::kCloseButtonCaption);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_problems);
    layout->addWidget(buttons);
    resize(520, 480);
    m_problems->setFocus();
    if (m_problems->rowCount() > 0)
        m_problems->setCurrentCell(0, 0);
}

}  // namespace mokupita

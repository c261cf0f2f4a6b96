// SPDX-License-Identifier: GPL-3.0-or-later
#include "HardProblemsModel.h"

#include "ProblemText.h"
#include "TeacherWords.h"
#include "results/RateText.h"

namespace mokupita {

HardProblemsModel::HardProblemsModel(QObject* parent)
    : CellTableModel({TeacherWords::kProblemHeader, TeacherWords::kWrongShareHeader, TeacherWords::kMetHeader,
                      TeacherWords::kWrongHeader, TeacherWords::kMissedByHeader, TeacherWords::kRightAnswerHeader,
                      TeacherWords::kMissedNamesHeader},
                     {ShareColumn, MetColumn, WrongColumn, PupilCountColumn}, parent)
{
}

CellTableModel::Row hardProblemCells(const HardProblem& problem)
{
    // The share worked out as the drill works a rate out.
    const auto share = static_cast<float>(static_cast<double>(problem.wrong) / problem.met * 100.0);
    CellTableModel::Row cells;
    cells << CellTableModel::Cell{problemText(problem.dividend, problem.divisor),
                                  problem.divisor * 100 + problem.dividend,
                                  {}};
    cells << CellTableModel::numberCell(QString::fromStdString(rateText(share, ".")), static_cast<double>(share));
    cells << CellTableModel::Cell{QString::number(problem.met), problem.met, {}};
    cells << CellTableModel::Cell{QString::number(problem.wrong), problem.wrong, {}};
    const auto pupils = static_cast<int>(problem.pupils.size());
    cells << CellTableModel::Cell{TeacherWords::kPupilCountText.arg(pupils), pupils, {}};
    cells << CellTableModel::Cell{answerText(problem.quotient(), problem.remainder()), {}, {}};
    cells << CellTableModel::Cell{problem.pupils.join(TeacherWords::kNameSeparator), {}, {}};
    return cells;
}

void HardProblemsModel::setProblems(std::vector<HardProblem> problems)
{
    m_problems = std::move(problems);
    QList<Row> rows;
    rows.reserve(static_cast<qsizetype>(m_problems.size()));
    for (const HardProblem& problem : m_problems)
        rows << hardProblemCells(problem);
    setCellRows(std::move(rows));
}

}  // namespace mokupita

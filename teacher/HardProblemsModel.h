// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The problems that go wrong most often of the times they come up in the
// period shown, with the pupils who missed them.
#include "CellTableModel.h"
#include "LessonFigures.h"

#include <vector>

namespace mokupita {

class HardProblemsModel : public CellTableModel {
    Q_OBJECT

public:
    enum Column {
        ProblemColumn,
        ShareColumn,
        MetColumn,
        WrongColumn,
        PupilCountColumn,
        RightAnswerColumn,
        PupilsColumn,
        ColumnCount
    };

    explicit HardProblemsModel(QObject* parent = nullptr);

    void setProblems(std::vector<HardProblem> problems);
    const HardProblem& problem(int row) const { return m_problems.at(static_cast<std::size_t>(row)); }

private:
    std::vector<HardProblem> m_problems;
};

// One problem's cells, in the order of the columns.
CellTableModel::Row hardProblemCells(const HardProblem& problem);

}  // namespace mokupita

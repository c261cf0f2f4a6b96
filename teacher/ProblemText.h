// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A problem and an answer as the teacher's windows and sheet write them.
#include <QString>

namespace mokupita {

// "23 ÷ 5".
QString problemText(int dividend, int divisor);
// "4 あまり 3"; what was left empty is "（未入力）" (-1 stands for it).
QString answerText(int quotient, int remainder);

}  // namespace mokupita

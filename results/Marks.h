// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Problem.h"

#include <string>

namespace mokupita {

// "○" for a problem answered right, "×" otherwise.
inline std::string markOf(const Problem& problem)
{
    return problem.answeredRight() ? "○" : "×";
}

}  // namespace mokupita

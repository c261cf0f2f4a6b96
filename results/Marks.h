// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Unit2.h"

#include <string>

// "○" for a problem answered right, "×" otherwise.
inline std::string MarkOf(const TProblem& problem)
{
    return IsMarkedRight(problem) ? "○" : "×";
}

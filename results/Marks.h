#pragma once
#include "Unit2.h"

#include <string>

// "○" for a problem answered right, "×" otherwise.
inline std::string MarkOf(const TProblem& problem)
{
    return IsMarkedRight(problem) ? "○" : "×";
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What this process has used so far, as the benchmarks report it.
#include <sys/resource.h>

namespace mokupita {

// The peak resident set, KiB.
inline long maxRssKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Processor time of all threads, user and system, ms.
inline double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3)
           + (static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
}

}  // namespace mokupita

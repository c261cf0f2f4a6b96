// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeOfDay.h"

#include <ctime>

namespace mokupita {

TimeOfDay systemTimeOfDay()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 1000000)};
}

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock the drill's generator is reseeded from.
#include <functional>

namespace mokupita {

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

using Clock = std::function<TimeOfDay()>;

// The system clock's local time of day.
TimeOfDay systemTimeOfDay();

}  // namespace mokupita

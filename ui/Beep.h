// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's default beep.
#include <functional>

void SystemBeep();

// Tests hear the beep through this hook instead of the speaker; an empty
// hook gives the speaker back.
void SetBeepHook(std::function<void()> hook);

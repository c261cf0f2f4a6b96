// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the right answers of the problems the drill shows when its start
// button is pressed at a given time of day, one "quotient remainder" a line,
// in the order they come:
//   drill_answers <hour> <minute> <second> <millisecond> <count>
// The drill draws them as its practice window does: a reseed and a draw on
// start, a draw after every verdict. An end-to-end run whose clock is held
// at that time can then answer right.
#include "drill/Drill.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: drill_answers <hour> <minute> <second> <millisecond> <count>\n");
        return 2;
    }
    const mokupita::TimeOfDay time{std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])};
    const int count = std::atoi(argv[5]);
    mokupita::Drill drill([time] { return time; });
    drill.reseed();
    for (int k = 0; k < count; ++k) {
        const auto problem = drill.drawNext();
        if (!problem)
            return 1;
        std::printf("%d %d\n", problem->quotient, problem->remainder);
    }
    return 0;
}

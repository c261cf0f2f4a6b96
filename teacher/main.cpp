// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassProgram.h"

int main(int argc, char** argv)
{
    return mokupita::runClassProgram(argc, argv);
}

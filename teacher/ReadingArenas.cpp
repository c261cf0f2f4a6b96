// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadingArenas.h"

#include <malloc.h>

namespace mokupita {

void capReadingArenas()
{
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace mokupita {

// The faces and the default font every window is built with, and Qt's own
// words in Japanese. Call once the Qt application object exists and before
// any window is created. Both programs start with it; it pulls in none of
// the drill's windows.
void prepareLook();

}  // namespace mokupita

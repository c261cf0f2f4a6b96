// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the answer dialogs, as the JPEG bytes built into the
// program (made from assets/right-mark.jpg and assets/wrong-mark.jpg).
#include <span>

namespace mokupita {

// The red ring, 144 x 134 pixels.
std::span<const unsigned char> rightMarkJpeg();
// The blue cross, 129 x 122 pixels.
std::span<const unsigned char> wrongMarkJpeg();

}  // namespace mokupita

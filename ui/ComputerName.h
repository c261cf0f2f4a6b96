// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace mokupita {

// The computer's name offered as the pupil's name: the host name, cut to its
// first 15 characters as a desktop computer name would be; empty when the
// system does not say.
std::string computerName();

// The same rule for a given host name.
std::string shortComputerName(std::string hostName);

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one error that ends an event handler. It carries the message the user
// is shown (UTF-8), word for word; the windows' guard turns it into the error
// box.
#include <stdexcept>
#include <string>

namespace mokupita {

class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace mokupita

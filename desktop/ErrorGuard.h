// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every event handler of the windows runs inside this guard. An AppError that
// ends a handler is shown in the error box, and the program carries on with
// its state as the handler left it.
#include "MessageBoxes.h"
#include "errors/AppError.h"

#include <QString>

#include <utility>

class QWidget;

namespace mokupita {

template <typename Handler>
void guarded(QWidget* parent, Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const AppError& error) {
        showErrorBox(parent, QString::fromUtf8(error.what()));
    }
}

}  // namespace mokupita

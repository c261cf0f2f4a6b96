// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers a modal window that a test is about to open: once a modal widget is
// active (and, if given, of the wanted class), `answer` runs on it. Every use
// opens the modal with exec() right after arming the helper; the helper gives
// up after `timeoutMs` so that a test never hangs on a dialog nobody answers.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class ModalHelper {
public:
    using Answer = std::function<void(QWidget*)>;

    // Arms the helper: `answer` runs on the next active modal widget.
    explicit ModalHelper(Answer answer, const char* className = nullptr, int timeoutMs = 5000)
        : state_(std::make_shared<State>())
    {
        state_->answer = std::move(answer);
        state_->className = className;
        state_->timeoutMs = timeoutMs;
        state_->clock.start();
        Poll(state_);
    }

    // True once the answer has run.
    bool Answered() const { return state_->answered; }
    // True when the answer did not close the window and the helper had to.
    bool LeftOpen() const { return state_->leftOpen; }
    // The class name of the widget that was answered.
    QString AnsweredClass() const { return state_->answeredClass; }

private:
    struct State {
        Answer answer;
        const char* className = nullptr;
        int timeoutMs = 0;
        QElapsedTimer clock;
        bool answered = false;
        bool leftOpen = false;
        QString answeredClass;
    };

    static void Poll(std::shared_ptr<State> state)
    {
        QTimer::singleShot(10, [state] {
            QWidget* modal = QApplication::activeModalWidget();
            // Keys and access keys reach a window only once it is active.
            const bool fits = modal && modal->isVisible() && modal->isActiveWindow()
                              && (!state->className || modal->inherits(state->className));
            if (fits) {
                state->answered = true;
                state->answeredClass = QString::fromLatin1(modal->metaObject()->className());
                state->answer(modal);
                WatchClosing(state, QPointer<QWidget>(modal));
                return;
            }
            if (state->clock.elapsed() < state->timeoutMs)
                Poll(state);
            else if (modal)
                modal->close();  // never leave a test hanging
        });
    }

    // An answer that did not close the window must fail the test, not hang
    // it: past the time limit the window is closed.
    static void WatchClosing(std::shared_ptr<State> state, QPointer<QWidget> modal)
    {
        state->clock.restart();
        QTimer::singleShot(10, [state, modal] { StillOpen(state, modal); });
    }
    static void StillOpen(std::shared_ptr<State> state, QPointer<QWidget> modal)
    {
        if (!modal || !modal->isVisible())
            return;
        if (state->clock.elapsed() < state->timeoutMs) {
            QTimer::singleShot(10, [state, modal] { StillOpen(state, modal); });
            return;
        }
        state->leftOpen = true;
        modal->close();
    }

    std::shared_ptr<State> state_;
};

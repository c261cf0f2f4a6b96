// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers a modal window that a test is about to open: once a modal window
// of type Window (found by qobject_cast) is active, `answer` runs on it.
// Arm it right before the step that opens the window. A window that never
// comes fails the test by itself, where the helper was armed, when the
// helper goes out of scope; and a window that nobody closes is closed after
// the time-out, so that a test never hangs on it.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <utility>

template <typename Window = QWidget>
class ModalAnswer {
public:
    using Answer = std::function<void(Window*)>;

    explicit ModalAnswer(Answer answer, int timeoutMs = 5000,
                         std::source_location armed = std::source_location::current())
        : state_(std::make_shared<State>()), armed_(armed)
    {
        state_->answer = std::move(answer);
        state_->timeoutMs = timeoutMs;
        state_->clock.start();
        Poll(state_);
    }
    ModalAnswer(ModalAnswer&& other) noexcept
        : state_(std::exchange(other.state_, nullptr)), armed_(other.armed_)
    {
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;
    ModalAnswer& operator=(ModalAnswer&&) = delete;

    ~ModalAnswer()
    {
        if (!state_)
            return;
        state_->stopped = true;
        if (state_->answered)
            return;
        const std::string what = std::string("no ") + Window::staticMetaObject.className() + " came to be answered";
        if (QTest::currentTestFunction())
            QTest::qFail(what.c_str(), armed_.file_name(), static_cast<int>(armed_.line()));
        else
            qCritical("%s:%u: %s", armed_.file_name(), armed_.line(), what.c_str());
    }

    // True once the answer has run.
    bool Answered() const { return state_->answered; }
    // True when the answer did not close the window and the helper had to.
    bool LeftOpen() const { return state_->leftOpen; }
    // The class of the window that was answered, as its meta-object names it.
    QString AnsweredClass() const { return state_->answeredClass; }
    // Whether the window answered was of type Other.
    template <typename Other>
    bool AnsweredA() const
    {
        return state_->answeredClass == QLatin1String(Other::staticMetaObject.className());
    }

private:
    struct State {
        Answer answer;
        int timeoutMs = 0;
        QElapsedTimer clock;
        bool answered = false;
        bool leftOpen = false;
        bool stopped = false;
        QString answeredClass;
    };

    static void Poll(std::shared_ptr<State> state)
    {
        QTimer::singleShot(10, [state] {
            if (state->stopped)
                return;
            QWidget* modal = QApplication::activeModalWidget();
            // Keys and access keys reach a window only once it is active.
            Window* wanted = modal && modal->isVisible() && modal->isActiveWindow() ? qobject_cast<Window*>(modal)
                                                                                    : nullptr;
            if (wanted) {
                state->answered = true;
                state->answeredClass = QString::fromLatin1(modal->metaObject()->className());
                state->answer(wanted);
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
    std::source_location armed_;
};

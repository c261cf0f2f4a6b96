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
    // The class name of the widget that was answered.
    QString AnsweredClass() const { return state_->answeredClass; }

private:
    struct State {
        Answer answer;
        const char* className = nullptr;
        int timeoutMs = 0;
        QElapsedTimer clock;
        bool answered = false;
        QString answeredClass;
    };

    static void Poll(std::shared_ptr<State> state)
    {
        QTimer::singleShot(10, [state] {
            QWidget* modal = QApplication::activeModalWidget();
            const bool fits = modal && modal->isVisible()
                              && (!state->className || modal->inherits(state->className));
            if (fits) {
                state->answered = true;
                state->answeredClass = QString::fromLatin1(modal->metaObject()->className());
                state->answer(modal);
                return;
            }
            if (state->clock.elapsed() < state->timeoutMs)
                Poll(state);
            else if (modal)
                modal->close();  // never leave a test hanging
        });
    }

    std::shared_ptr<State> state_;
};

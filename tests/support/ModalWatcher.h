// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the tests watch and answer the program's modal windows, in one place:
// - ModalWatcher, for as long as it lives, keeps a record of every dialog as
//   it opened; it can close each one as soon as it opens, for paths where a
//   test expects none or wants many answered quickly, and it can close a
//   modal window that has stood unanswered longer than a time limit, for
//   runs whose keys might miss a dialog; either way the test finds what came
//   up instead of hanging on it.
// - ModalAnswer answers one modal window that a test is about to open: once
//   a modal window of type Window (found by qobject_cast) is active,
//   `answer` runs on it. Arm it right before the step that opens the window.
//   A window that never comes fails the test by itself, where the helper was
//   armed, when the helper goes out of scope; and a window that nobody
//   closes is closed after the time-out, so that a test never hangs on it.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mokupita {

// Where a helper was armed, for the failure it reports: the file and line of
// the call, taken as std::source_location takes them (the default arguments
// are those of the outermost call). std::source_location itself does not
// compile with this C++ library under the clang of the style check.
struct ArmedAt {
    static ArmedAt current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
    {
        return {file, line};
    }
    const char* file;
    unsigned line;
};

// Where a key typed into `window` now goes first: the focused control, or
// the window.
inline QWidget* keyTarget(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == window)
        return focus;
    return window->focusWidget() ? window->focusWidget() : window;
}

// One dialog as it was when it opened.
struct SeenDialog {
    QString className;
    QString title;
    QString text;  // a message box's text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // a message box's button captions
    bool messageBox = false;
};

class ModalWatcher : public QObject {
public:
    ModalWatcher()
    {
        qApp->installEventFilter(this);
        m_look.setInterval(50);
        QObject::connect(&m_look, &QTimer::timeout, &m_look, [this] { lookForUnanswered(); });
    }
    ~ModalWatcher() override { qApp->removeEventFilter(this); }
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    // Every dialog that opened, in order.
    std::vector<SeenDialog> seen;
    // Closes each dialog as soon as its modal loop runs.
    bool closeEveryDialog = false;
    // Closes each message box as soon as its modal loop runs, and only those:
    // for a step that must bring up no error, whose other dialogs the test
    // answers itself.
    bool closeMessageBoxes = false;
    // What was closed for standing unanswered: its class, and a message
    // box's text after a colon.
    QStringList closedUnanswered;

    // The texts of the message boxes that opened, in order.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const SeenDialog& d : seen)
            if (d.messageBox)
                texts << d.text;
        return texts;
    }

    // The dialogs of this class that opened.
    int count(const QString& className) const
    {
        int n = 0;
        for (const SeenDialog& d : seen)
            n += d.className == className ? 1 : 0;
        return n;
    }

    // From now on, closes a modal window that has stood longer than
    // `limitMs` without being answered, far longer than a pupil takes. The
    // answer dialogs come back again and again; each showing has its own
    // time.
    void closeUnansweredAfter(int limitMs)
    {
        m_limitMs = limitMs;
        m_look.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        ++m_showings;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog)
            return false;
        SeenDialog d;
        d.className = QString::fromLatin1(dialog->metaObject()->className());
        d.title = dialog->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            d.messageBox = true;
            d.text = box->text();
            d.icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                d.buttons << b->text();
        }
        seen.push_back(d);
        if (closeEveryDialog || (closeMessageBoxes && qobject_cast<QMessageBox*>(dialog)))
            QTimer::singleShot(0, dialog, [dialog] { dialog->close(); });
        return false;
    }

private:
    void lookForUnanswered()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != m_current || m_showings != m_currentShowing) {
            m_current = modal;
            m_currentShowing = m_showings;
            m_since.start();
            return;
        }
        if (modal && m_since.elapsed() > m_limitMs) {
            QString what = QString::fromLatin1(modal->metaObject()->className());
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                what += QStringLiteral(": ") + box->text();
            closedUnanswered << what;
            modal->close();
        }
    }

    QTimer m_look;
    int m_limitMs = 0;
    QPointer<QWidget> m_current;
    long m_showings = 0;
    long m_currentShowing = 0;
    QElapsedTimer m_since;
};

template <typename Window = QWidget>
class ModalAnswer {
public:
    using Answer = std::function<void(Window*)>;

    explicit ModalAnswer(Answer answer, int timeoutMs = 5000, ArmedAt armed = ArmedAt::current())
        : m_state(std::make_shared<State>()), m_armed(armed)
    {
        m_state->answer = std::move(answer);
        m_state->timeoutMs = timeoutMs;
        m_state->clock.start();
        poll(m_state);
    }
    ModalAnswer(ModalAnswer&& other) noexcept : m_state(std::exchange(other.m_state, nullptr)), m_armed(other.m_armed)
    {
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;
    ModalAnswer& operator=(ModalAnswer&&) = delete;

    ~ModalAnswer()
    {
        if (!m_state)
            return;
        m_state->stopped = true;
        if (m_state->answered)
            return;
        const std::string what = std::string("no ") + Window::staticMetaObject.className() + " came to be answered";
        if (QTest::currentTestFunction())
            QTest::qFail(what.c_str(), m_armed.file, static_cast<int>(m_armed.line));
        else
            qCritical("%s:%u: %s", m_armed.file, m_armed.line, what.c_str());
    }

    // True once the answer has run.
    bool answered() const { return m_state->answered; }
    // True when the answer did not close the window and the helper had to.
    bool leftOpen() const { return m_state->leftOpen; }
    // The class of the window that was answered, as its meta-object names it.
    QString answeredClass() const { return m_state->answeredClass; }
    // Whether the window answered was of type Other.
    template <typename Other>
    bool answeredA() const
    {
        return m_state->answeredClass == QLatin1String(Other::staticMetaObject.className());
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

    static void poll(std::shared_ptr<State> state)
    {
        QTimer::singleShot(10, [state] {
            if (state->stopped)
                return;
            QWidget* modal = QApplication::activeModalWidget();
            // Keys and access keys reach a window only once it is active.
            Window* wanted =
                modal && modal->isVisible() && modal->isActiveWindow() ? qobject_cast<Window*>(modal) : nullptr;
            if (wanted) {
                state->answered = true;
                state->answeredClass = QString::fromLatin1(modal->metaObject()->className());
                state->answer(wanted);
                watchClosing(state, QPointer<QWidget>(modal));
                return;
            }
            if (state->clock.elapsed() < state->timeoutMs)
                poll(state);
            else if (modal)
                modal->close();  // never leave a test hanging
        });
    }

    // An answer that did not close the window must fail the test, not hang
    // it: past the time limit the window is closed.
    static void watchClosing(std::shared_ptr<State> state, QPointer<QWidget> modal)
    {
        state->clock.restart();
        QTimer::singleShot(10, [state, modal] { stillOpen(state, modal); });
    }
    static void stillOpen(std::shared_ptr<State> state, QPointer<QWidget> modal)
    {
        if (!modal || !modal->isVisible())
            return;
        if (state->clock.elapsed() < state->timeoutMs) {
            QTimer::singleShot(10, [state, modal] { stillOpen(state, modal); });
            return;
        }
        state->leftOpen = true;
        modal->close();
    }

    std::shared_ptr<State> m_state;
    ArmedAt m_armed;
};

}  // namespace mokupita

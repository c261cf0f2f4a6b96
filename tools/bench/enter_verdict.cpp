// SPDX-License-Identifier: GPL-3.0-or-later
// Time from the Enter key that checks an answer to the verdict dialog on
// screen, in the program's own window set on an X display.
//   bench_enter_verdict [answers]          (default 200)
// Answers are right and wrong in turn, so both dialogs are measured. Prints,
// per answer:
//   show_ms <ms>     Enter to the dialog's Show event (the dialog is about to
//                    be mapped)
//   painted_ms <ms>  Enter to the dialog's first picture having reached the
//                    X server (its first paint, flushed, and a round trip to
//                    the server after it)
// and once, first_painted_ms for the very first verdict, which also creates
// the dialog's native window.
#include "desktop/Look.h"
#include "drill/Drill.h"
#include "ui/Application.h"
#include "ui/FirstPaint.h"
#include "ui/PracticeWindow.h"
#include "ui/VerdictDialog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace mokupita {

namespace {

// Watches the two verdict dialogs: notes when one is shown and when its first
// paint is done, then closes it as the pupil's OK would.
class VerdictWatch : public QObject {
public:
    VerdictWatch()
    {
        qApp->installEventFilter(this);
        // A dialog that never paints must not hang the benchmark.
        m_giveUp.setSingleShot(true);
        m_giveUp.setInterval(5000);
        QObject::connect(&m_giveUp, &QTimer::timeout, [this] {
            if (m_open)
                m_open->accept();
        });
    }
    ~VerdictWatch() override { qApp->removeEventFilter(this); }

    // Call right before the Enter key.
    void arm()
    {
        shownMs = -1;
        paintedMs = -1;
        m_open = nullptr;
        m_closing = false;
        m_clock.start();
    }

    double shownMs = -1;
    double paintedMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<VerdictDialog*>(watched) && !m_open) {
            shownMs = elapsed();
            m_open = static_cast<QDialog*>(watched);
            m_giveUp.start();
        } else if (event->type() == QEvent::Paint && m_open && !m_closing) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == m_open) {
                // A window's paint events are all sent in one pass and the
                // picture is flushed right after it; a queued call runs only
                // once that pass is over.
                m_closing = true;
                QMetaObject::invokeMethod(
                    m_open,
                    [this] {
                        // The dialog's picture is on the screen.
                        waitForDisplay();
                        paintedMs = elapsed();
                        m_giveUp.stop();
                        m_open->accept();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    double elapsed() const { return static_cast<double>(m_clock.nsecsElapsed()) / 1e6; }

    QElapsedTimer m_clock;
    QTimer m_giveUp;
    QDialog* m_open = nullptr;
    bool m_closing = false;
};

}  // namespace

}  // namespace mokupita

using namespace mokupita;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int answers = argc > 1 ? std::atoi(argv[1]) : 200;
    if (answers < 1) {
        std::fprintf(stderr, "usage: bench_enter_verdict [answers]\n");
        return 2;
    }

    prepareLook();
    Application program;
    PracticeWindow& practice = program.practice();
    const auto control = [&practice](const char* designId) {
        return practice.findChild<QWidget*>(QString::fromLatin1(designId));
    };
    auto* const startButton = static_cast<QPushButton*>(control("Button1"));
    auto* const startOverButton = static_cast<QPushButton*>(control("Button3"));
    auto* const quotientEdit = static_cast<QLineEdit*>(control("Edit3"));
    auto* const remainderEdit = static_cast<QLineEdit*>(control("Edit4"));
    practice.show();
    practice.activateWindow();
    if (!QTest::qWaitForWindowExposed(&practice)) {
        std::fprintf(stderr, "bench_enter_verdict: the practice window was not shown\n");
        return 1;
    }
    // Keys are sent to the entry itself; the window being active only
    // makes the dialogs' activation the pupil's.
    if (!QTest::qWaitForWindowActive(&practice, 2000))
        std::fprintf(stderr, "bench_enter_verdict: the practice window did not become active\n");
    startButton->click();

    VerdictWatch watch;
    for (int n = 0; n < answers; ++n) {
        // The 500th answer would end the run with a message box; start over
        // before it.
        if (program.drill().shownNumber() >= Drill::kMaxProblems) {
            startOverButton->click();
            startButton->click();
        }
        const Problem shown = program.drill().shownProblem().value();
        const bool right = n % 2 == 0;
        quotientEdit->setText(QString::number(shown.quotient));
        remainderEdit->setText(QString::number(right ? shown.remainder : shown.remainder + 1));
        remainderEdit->setFocus();
        // What the last verdict left to do (the practice window's repaint)
        // is done before the next Enter, as it is while a pupil types.
        QTest::qWait(20);

        watch.arm();
        QTest::keyClick(remainderEdit, Qt::Key_Return);
        if (watch.paintedMs < 0) {
            std::fprintf(stderr, "bench_enter_verdict: answer %d: %s\n", n + 1,
                         watch.shownMs < 0 ? "no verdict dialog opened" : "the verdict dialog never painted");
            return 1;
        }
        if (n == 0)
            std::printf("first_painted_ms %.3f\n", watch.paintedMs);
        std::printf("show_ms %.3f\npainted_ms %.3f\n", watch.shownMs, watch.paintedMs);
    }
    return 0;
}

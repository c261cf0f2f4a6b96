// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice window: the problem, the two answer entries, the tallies and
// the buttons. It holds no drill data and builds no controls itself: it
// handles the events, asks the drill it is handed, and shows the answer and
// the dialogs it is handed.
#include "PracticeLayout.h"

#include <QWidget>

#include <functional>

namespace mokupita {

class Drill;
class PracticeDialogs;

class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    // Starts the drill over, so that it is empty before anything is shown.
    // `dialogs` are the windows this one opens; `beep` sounds the system's
    // beep.
    PracticeWindow(Drill& drill, PracticeDialogs& dialogs, std::function<void()> beep, QWidget* parent = nullptr);

signals:
    // The window has closed; the program ends with it.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Enter in the answer entries.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();

    void start();
    void checkAnswer();
    void saveResults();
    void startOver();
    void showResults();
    void quit();

    // Enter in an answer entry: in the quotient it moves on to the
    // remainder, in the remainder it checks the answer. Taken, and true,
    // unless the quotient is still empty, which the pupil is told; then the
    // key goes on to the entry.
    bool takeEnter(const QObject* entry);
    void showNextProblem();
    // Empties the problem and both entries.
    void showNoProblem();
    void showTallies();

    Drill& m_drill;
    PracticeDialogs& m_dialogs;
    std::function<void()> m_beep;

    PracticeLayout m_ui;
};

}  // namespace mokupita

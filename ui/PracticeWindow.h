// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice window: the problem, the two answer entries, the tallies and
// the buttons. It holds no drill data and builds no controls itself: it
// handles the events, asks the run it is handed, and shows the answer and
// the dialogs it is handed.
#include "PracticeLayout.h"

#include <QWidget>

#include <functional>

class Drill;
class EntryEdit;
class PracticeDialogs;

class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    // Starts the run over, so that it is empty before anything is shown.
    // `dialogs` are the windows this one opens; `beep` sounds the system's
    // beep.
    PracticeWindow(Drill& run, PracticeDialogs& dialogs, std::function<void()> beep, QWidget* parent = nullptr);

signals:
    // The window has closed; the program ends with it.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    // Once each, as the layout says when.
    void fitLabelsToFaces();
    void fitFieldsToFaces();
    void loadFieldFaces();

    void start();
    void checkAnswer();
    void saveResults();
    void startOver();
    void showResults();
    void quit();
    void quotientEnter();
    void remainderEnter();

    // Enter in an answer entry: taken, and true, unless the quotient is
    // still empty, which the pupil is told; then the key goes on to `entry`.
    bool takeEnter(EntryEdit& entry);
    void showNextProblem();
    // Empties the problem and both entries.
    void showNoProblem();
    void showTallies();

    Drill& m_run;
    PracticeDialogs& m_dialogs;
    std::function<void()> m_beep;

    PracticeLayout m_ui;
    bool m_labelsFitted = false;
    bool m_fieldsFitted = false;
};

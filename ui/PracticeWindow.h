// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice window: the problem, the two answer entries, the tallies and
// the buttons. It holds no drill data: it asks the run it is handed and shows
// the answer, and shows the dialogs it is handed.
#include <QWidget>

#include <functional>

class Drill;
class EntryEdit;
class NumberField;
class NumberLabel;
class PracticeDialogs;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class SaveDialog;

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
    void BuildControls();
    void SetFocusOrder();
    void ConnectHandlers();
    // Sizes the labels to their text: once, when the window is first
    // exposed.
    void FitLabelsToFaces();
    // Narrows the number fields' faces to their widest text: once, before
    // the first text or cursor is drawn in any of them.
    void FitFieldsToFaces();
    // Loads the narrowed faces without handing them to the fields yet.
    void LoadFieldFaces();

    void start();
    void checkAnswer();
    void saveResults();
    void startOver();
    void showResults();
    void quit();
    void quotientKeyPress(QChar& key);
    void remainderKeyPress(QChar& key);

    // Enter in an answer entry: swallowed, and true, unless the quotient is
    // still empty, which the pupil is told.
    bool TakeEnter(QChar& key);
    void ShowNextProblem();
    // Empties the problem and both entries.
    void ShowNoProblem();
    void ShowTallies();

    Drill& run;
    PracticeDialogs& dialogs;
    std::function<void()> beep;

    QFrame* panel = nullptr;
    NumberField* dividendField = nullptr;
    QLabel* divideSign = nullptr;
    NumberField* divisorField = nullptr;
    QLabel* equalsSign = nullptr;
    EntryEdit* quotientEdit = nullptr;
    QLabel* remainderWord = nullptr;
    EntryEdit* remainderEdit = nullptr;
    QGroupBox* tallyBox = nullptr;
    QLabel* problemCountCaption = nullptr;
    NumberLabel* problemCountLabel = nullptr;
    QLabel* rightCountCaption = nullptr;
    NumberLabel* rightCountLabel = nullptr;
    QFrame* buttonPanel = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* checkButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* startOverButton = nullptr;
    QPushButton* resultsButton = nullptr;
    QPushButton* quitButton = nullptr;
    SaveDialog* saveDialog = nullptr;  // built at the first save
    bool labelsFitted = false;
    bool fieldsFitted = false;
};

// What the pupil is told when a check comes before the first problem.
QString PressStartMessage();
// What the pupil is told once all problems of a run are done.
QString RunFullMessage();
// The wrong-answer dialog's line for the correct quotient and remainder.
QString AnswerLine(int quotient, int remainder);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeWindow.h"

#include "AppError.h"
#include "Drill.h"
#include "EntryEdit.h"
#include "ErrorGuard.h"
#include "MessageBoxes.h"
#include "NumberDisplay.h"
#include "PracticeDialogs.h"
#include "ReportFlow.h"
#include "RightAnswerDialog.h"
#include "SaveFlow.h"
#include "ShowModal.h"
#include "Words.h"
#include "WrongAnswerDialog.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include <utility>

namespace {

// Qt tells a screen reader of every description set, changed or not.
void SetAccessibleDescription(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

}  // namespace

PracticeWindow::PracticeWindow(Drill& run, PracticeDialogs& dialogs, std::function<void()> beep, QWidget* parent)
    : QWidget(parent), run(run), dialogs(dialogs), beep(std::move(beep))
{
    ui.SetUp(*this);
    ConnectHandlers();
    Guarded(this, [this] { startOver(); });
}

void PracticeWindow::ConnectHandlers()
{
    const auto guarded = [this](void (PracticeWindow::*handler)()) {
        return [this, handler] { Guarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(ui.startButton, &QPushButton::clicked, this, guarded(&PracticeWindow::start));
    connect(ui.quitButton, &QPushButton::clicked, this, guarded(&PracticeWindow::quit));
    connect(ui.startOverButton, &QPushButton::clicked, this, guarded(&PracticeWindow::startOver));
    connect(ui.checkButton, &QPushButton::clicked, this, guarded(&PracticeWindow::checkAnswer));
    connect(ui.saveButton, &QPushButton::clicked, this, guarded(&PracticeWindow::saveResults));
    connect(ui.resultsButton, &QPushButton::clicked, this, guarded(&PracticeWindow::showResults));
    connect(ui.quotientEdit, &EntryEdit::enterPressed, this, guarded(&PracticeWindow::quotientEnter));
    connect(ui.remainderEdit, &EntryEdit::enterPressed, this, guarded(&PracticeWindow::remainderEnter));
}

void PracticeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Measuring the text loads the faces of the labels and the narrowed
    // faces of the fields, which is most of what the window costs to build.
    // Done while the window is being shown, that would hold it back from the
    // screen; done when it is first exposed, it comes right before its first
    // picture, which is the first time they are needed, as in any Qt window.
    if (!fittedToFaces && windowHandle())
        windowHandle()->installEventFilter(this);
    // A window coming back from the task bar is not shown anew.
    if (!event->spontaneous())
        ui.startButton->setFocus();
}

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Before the window itself takes the event and paints what it exposes.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        if (!fittedToFaces) {
            fittedToFaces = true;
            ui.FitToFaces();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void PracticeWindow::ShowNextProblem()
{
    const auto drawn = run.DrawNext();
    if (!drawn) {
        // No 501st problem: the run stays as it is until the pupil starts over.
        ShowNoProblem();
        ShowTallies();
        ShowMessage(this, RunFullMessage());
        return;
    }
    ui.dividendField->ShowNumber(drawn->dividend);
    ui.divisorField->ShowNumber(drawn->divisor);
    // The focus lands in the quotient entry with every new problem: there a
    // screen reader hears the problem with the entry.
    SetAccessibleDescription(ui.quotientEdit, ProblemReadAs(drawn->dividend, drawn->divisor));
    ShowTallies();
    ui.quotientEdit->setFocus();
}

void PracticeWindow::ShowNoProblem()
{
    ui.dividendField->ShowNothing();
    ui.divisorField->ShowNothing();
    SetAccessibleDescription(ui.quotientEdit, QString());
    ui.quotientEdit->clear();
    ui.remainderEdit->clear();
}

void PracticeWindow::ShowTallies()
{
    ui.problemCountLabel->ShowNumber(run.ShownNumber());
    RefitLabel(ui.problemCountLabel);
    ui.rightCountLabel->ShowNumber(run.RightCount());
    RefitLabel(ui.rightCountLabel);
}

void PracticeWindow::start()
{
    run.Reseed();
    ShowNextProblem();
}

void PracticeWindow::quit()
{
    if (ConfirmQuit(this))
        close();
}

void PracticeWindow::startOver()
{
    ShowNoProblem();
    // The tallies keep their numbers until the next problem is drawn.
    run.Reset();
}

void PracticeWindow::checkAnswer()
{
    using Kind = CheckOutcome::Kind;
    const CheckOutcome outcome =
        run.CheckAnswer(ui.quotientEdit->text().toStdString(), ui.remainderEdit->text().toStdString());
    switch (outcome.kind) {
    case Kind::NothingShown:
        ShowMessage(this, PressStartMessage());
        return;
    case Kind::RunFull:
        ShowMessage(this, RunFullMessage());
        return;
    case Kind::QuotientRefused:
        beep();
        ui.quotientEdit->clear();
        return;
    case Kind::RemainderNotANumber:
        throw AppError(outcome.message);
    case Kind::Right:
        ShowModal(dialogs.RightAnswer());
        // The answer counts once the pupil has closed the ring, so the tally
        // behind it still shows the count before.
        run.CountRightAnswer();
        break;
    case Kind::Wrong:
        dialogs.WrongAnswer().SetAnswerLine(AnswerLine(outcome.quotient, outcome.remainder));
        ShowModal(dialogs.WrongAnswer());
        break;
    }
    ui.quotientEdit->clear();
    ui.remainderEdit->clear();
    ShowNextProblem();
}

void PracticeWindow::saveResults()
{
    SaveResultsFile(this, dialogs.Save(), run);
}

void PracticeWindow::showResults()
{
    ShowResultsReport(this, dialogs.Results(), run);
}

bool PracticeWindow::TakeEnter(EntryEdit& entry)
{
    // It is the quotient that must not be empty, in either entry; an empty
    // remainder counts as 0.
    if (ui.quotientEdit->text().isEmpty()) {
        ShowMessage(this, AnswerPleaseMessage());
        entry.PassEnterOn();
        return false;
    }
    return true;
}

void PracticeWindow::quotientEnter()
{
    if (TakeEnter(*ui.quotientEdit))
        ui.remainderEdit->setFocus();
}

void PracticeWindow::remainderEnter()
{
    if (TakeEnter(*ui.remainderEdit))
        ui.checkButton->click();
}

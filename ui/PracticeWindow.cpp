// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeWindow.h"

#include "Accessibility.h"
#include "AppError.h"
#include "Drill.h"
#include "EntryEdit.h"
#include "ErrorGuard.h"
#include "FirstPaint.h"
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
void setDescriptionIfChanged(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

// A tally as a screen reader says it: "もんだいすう 3".
QString tallyReadAs(const QLabel* tally)
{
    return readAsNumber(tally->accessibleName(), tally->text());
}

}  // namespace

PracticeWindow::PracticeWindow(Drill& run, PracticeDialogs& dialogs, std::function<void()> beep, QWidget* parent)
    : QWidget(parent), m_run(run), m_dialogs(dialogs), m_beep(std::move(beep))
{
    // Before any control is built: the window itself is read as a window.
    installAccessibleKinds();
    m_ui.setUp(*this);
    connectHandlers();
    guarded(this, [this] { startOver(); });
}

void PracticeWindow::connectHandlers()
{
    const auto guard = [this](void (PracticeWindow::*handler)()) {
        return [this, handler] { guarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(m_ui.startButton, &QPushButton::clicked, this, guard(&PracticeWindow::start));
    connect(m_ui.quitButton, &QPushButton::clicked, this, guard(&PracticeWindow::quit));
    connect(m_ui.startOverButton, &QPushButton::clicked, this, guard(&PracticeWindow::startOver));
    connect(m_ui.checkButton, &QPushButton::clicked, this, guard(&PracticeWindow::checkAnswer));
    connect(m_ui.saveButton, &QPushButton::clicked, this, guard(&PracticeWindow::saveResults));
    connect(m_ui.resultsButton, &QPushButton::clicked, this, guard(&PracticeWindow::showResults));
    connect(m_ui.quotientEdit, &EntryEdit::enterPressed, this, guard(&PracticeWindow::quotientEnter));
    connect(m_ui.remainderEdit, &EntryEdit::enterPressed, this, guard(&PracticeWindow::remainderEnter));

    // An empty field that has no cursor looks the same in either face, so
    // the narrowed faces (two more faces to load) wait until a field is to
    // show text or a cursor: a text set or typed, or an entry focused. They
    // are loaded right after the window's first picture, so that the first
    // problem does not wait for them.
    for (QLineEdit* field : {static_cast<QLineEdit*>(m_ui.dividendField), static_cast<QLineEdit*>(m_ui.divisorField),
                             static_cast<QLineEdit*>(m_ui.quotientEdit), static_cast<QLineEdit*>(m_ui.remainderEdit)})
        connect(field, &QLineEdit::textChanged, this, [this] { fitFieldsToFaces(); });
    m_ui.quotientEdit->installEventFilter(this);
    m_ui.remainderEdit->installEventFilter(this);
    runAfterFirstPaint(*this, [this] { loadFieldFaces(); });
}

void PracticeWindow::fitLabelsToFaces()
{
    if (m_labelsFitted)
        return;
    m_labelsFitted = true;
    m_ui.fitLabelsToFaces();
}

void PracticeWindow::fitFieldsToFaces()
{
    if (m_fieldsFitted)
        return;
    m_fieldsFitted = true;
    m_ui.fitFieldsToFaces();
}

void PracticeWindow::loadFieldFaces()
{
    if (!m_fieldsFitted)
        m_ui.loadFieldFaces();
}

void PracticeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Measuring the text loads the faces of the labels and the narrowed
    // faces of the fields, which is most of what the window costs to build.
    // Done while the window is being shown, that would hold it back from the
    // screen; done when it is first exposed, it comes right before its first
    // picture, which is the first time they are needed, as in any Qt window.
    if (!m_labelsFitted && windowHandle())
        windowHandle()->installEventFilter(this);
    // A window coming back from the task bar is not shown anew.
    if (!event->spontaneous())
        m_ui.startButton->setFocus();
}

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Before the window itself takes the event and paints what it exposes.
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        fitLabelsToFaces();
    }
    // Before the entry draws its cursor.
    if (event->type() == QEvent::FocusIn && (watched == m_ui.quotientEdit || watched == m_ui.remainderEdit))
        fitFieldsToFaces();
    return QWidget::eventFilter(watched, event);
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void PracticeWindow::showNextProblem()
{
    const auto drawn = m_run.drawNext();
    if (!drawn) {
        // No 501st problem: the run stays as it is until the pupil starts over.
        showNoProblem();
        showTallies();
        showMessage(this, runFullMessage());
        return;
    }
    m_ui.dividendField->showNumber(drawn->dividend);
    m_ui.divisorField->showNumber(drawn->divisor);
    showTallies();
    // The focus lands in the quotient entry with every new problem, and a
    // screen reader reads the entry's description as it lands: there the
    // pupil hears the problem and the tallies without leaving the entry.
    // Orca reads neither a label whose text changes nor an announcement.
    setDescriptionIfChanged(m_ui.quotientEdit, problemAndTalliesReadAs(drawn->dividend, drawn->divisor,
                                                                       tallyReadAs(m_ui.problemCountLabel),
                                                                       tallyReadAs(m_ui.rightCountLabel)));
    m_ui.quotientEdit->setFocus();
}

void PracticeWindow::showNoProblem()
{
    m_ui.dividendField->showNothing();
    m_ui.divisorField->showNothing();
    setDescriptionIfChanged(m_ui.quotientEdit, QString());
    m_ui.quotientEdit->clear();
    m_ui.remainderEdit->clear();
}

void PracticeWindow::showTallies()
{
    m_ui.problemCountLabel->showNumber(m_run.shownNumber());
    refitLabel(m_ui.problemCountLabel);
    m_ui.rightCountLabel->showNumber(m_run.rightCount());
    refitLabel(m_ui.rightCountLabel);
}

void PracticeWindow::start()
{
    m_run.reseed();
    showNextProblem();
}

void PracticeWindow::quit()
{
    if (confirmQuit(this))
        close();
}

void PracticeWindow::startOver()
{
    showNoProblem();
    // The tallies keep their numbers until the next problem is drawn.
    m_run.reset();
}

void PracticeWindow::checkAnswer()
{
    using Kind = CheckOutcome::Kind;
    const CheckOutcome outcome =
        m_run.checkAnswer(m_ui.quotientEdit->text().toStdString(), m_ui.remainderEdit->text().toStdString());
    switch (outcome.kind) {
    case Kind::NothingShown:
        showMessage(this, pressStartMessage());
        return;
    case Kind::RunFull:
        showMessage(this, runFullMessage());
        return;
    case Kind::QuotientRefused:
        m_beep();
        m_ui.quotientEdit->clear();
        return;
    case Kind::RemainderNotANumber:
        throw AppError(outcome.message);
    case Kind::Right:
        showModal(m_dialogs.rightAnswer());
        // The answer counts once the pupil has closed the ring, so the tally
        // behind it still shows the count before.
        m_run.countRightAnswer();
        break;
    case Kind::Wrong:
        m_dialogs.wrongAnswer().setAnswerLine(answerLine(outcome.quotient, outcome.remainder));
        showModal(m_dialogs.wrongAnswer());
        break;
    }
    m_ui.quotientEdit->clear();
    m_ui.remainderEdit->clear();
    showNextProblem();
}

void PracticeWindow::saveResults()
{
    saveResultsFile(this, m_dialogs.save(), m_run);
}

void PracticeWindow::showResults()
{
    showResultsReport(this, m_dialogs.results(), m_run);
}

bool PracticeWindow::takeEnter(EntryEdit& entry)
{
    // It is the quotient that must not be empty, in either entry; an empty
    // remainder counts as 0.
    if (m_ui.quotientEdit->text().isEmpty()) {
        showMessage(this, answerPleaseMessage());
        entry.passEnterOn();
        return false;
    }
    return true;
}

void PracticeWindow::quotientEnter()
{
    if (takeEnter(*m_ui.quotientEdit))
        m_ui.remainderEdit->setFocus();
}

void PracticeWindow::remainderEnter()
{
    if (takeEnter(*m_ui.remainderEdit))
        m_ui.checkButton->click();
}

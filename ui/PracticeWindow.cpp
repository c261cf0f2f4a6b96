// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeWindow.h"

#include "Accessibility.h"
#include "PracticeDialogs.h"
#include "PracticeQuestions.h"
#include "Words.h"
#include "desktop/ErrorGuard.h"
#include "desktop/MessageBoxes.h"
#include "drill/Drill.h"
#include "errors/AppError.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace mokupita {

PracticeWindow::PracticeWindow(Drill& drill, PracticeDialogs& dialogs, std::function<void()> beep, QWidget* parent)
    : QWidget(parent), m_drill(drill), m_dialogs(dialogs), m_beep(std::move(beep))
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
    m_ui.quotientEdit->installEventFilter(this);
    m_ui.remainderEdit->installEventFilter(this);
}

void PracticeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window coming back from the task bar is not shown anew.
    if (!event->spontaneous())
        m_ui.startButton->setFocus();
}

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and the keypad's Enter, before the entry itself takes the key.
    if (event->type() == QEvent::KeyPress && (watched == m_ui.quotientEdit || watched == m_ui.remainderEdit)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            bool taken = true;
            guarded(this, [&] { taken = takeEnter(watched); });
            return taken;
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

void PracticeWindow::showNextProblem()
{
    const auto drawn = m_drill.drawNext();
    if (!drawn) {
        // No 501st problem: the drill stays as it is until the pupil starts
        // over.
        showNoProblem();
        showTallies();
        showMessage(this, Words::kRunFullMessage);
        return;
    }
    m_ui.dividendField->showNumber(drawn->dividend);
    m_ui.divisorField->showNumber(drawn->divisor);
    showTallies();
    // The focus lands in the quotient entry with every new problem, and a
    // screen reader reads the entry's description as it lands: there the
    // pupil hears the problem and the tallies without leaving the entry.
    // Orca reads neither a label whose text changes nor an announcement.
    setDescriptionIfChanged(m_ui.quotientEdit, Words::problemAndTalliesReadAs(drawn->dividend, drawn->divisor,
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
    m_ui.problemCountLabel->showNumber(m_drill.shownNumber());
    refitLabel(m_ui.problemCountLabel);
    m_ui.rightCountLabel->showNumber(m_drill.rightCount());
    refitLabel(m_ui.rightCountLabel);
}

void PracticeWindow::start()
{
    m_drill.reseed();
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
    m_drill.reset();
}

void PracticeWindow::checkAnswer()
{
    using Kind = CheckOutcome::Kind;
    const CheckOutcome outcome =
        m_drill.checkAnswer(m_ui.quotientEdit->text().toStdString(), m_ui.remainderEdit->text().toStdString());
    switch (outcome.kind) {
    case Kind::NothingShown:
        showMessage(this, Words::kPressStartMessage);
        return;
    case Kind::RunFull:
        showMessage(this, Words::kRunFullMessage);
        return;
    case Kind::QuotientRefused:
        m_beep();
        m_ui.quotientEdit->clear();
        return;
    case Kind::RemainderNotANumber:
        throw AppError(outcome.message);
    case Kind::Right:
        m_dialogs.showRightAnswer();
        // The answer counts once the pupil has closed the ring, so the tally
        // behind it still shows the count before.
        m_drill.countRightAnswer();
        break;
    case Kind::Wrong:
        m_dialogs.showWrongAnswer(outcome.quotient, outcome.remainder);
        break;
    }
    m_ui.quotientEdit->clear();
    m_ui.remainderEdit->clear();
    showNextProblem();
}

void PracticeWindow::saveResults()
{
    m_dialogs.saveResults(this, m_drill);
}

void PracticeWindow::showResults()
{
    m_dialogs.showResults(this, m_drill);
}

bool PracticeWindow::takeEnter(const QObject* entry)
{
    // It is the quotient that must not be empty, in either entry; an empty
    // remainder counts as 0.
    if (m_ui.quotientEdit->text().isEmpty()) {
        showMessage(this, Words::kAnswerPleaseMessage);
        return false;
    }
    if (entry == m_ui.quotientEdit)
        m_ui.remainderEdit->setFocus();
    else
        m_ui.checkButton->click();
    return true;
}

}  // namespace mokupita

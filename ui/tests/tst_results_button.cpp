// SPDX-License-Identifier: GPL-3.0-or-later
// The results button of the practice window: the name prompt, and the report
// the results window opens with.
#include "PracticeFixture.h"
#include "ui/NamePrompt.h"
#include "ui/ResultsWindow.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QSysInfo>

#include <algorithm>
#include <memory>

using namespace mokupita;

namespace {

struct Opened {
    QStringList lines;  // what the results window held when it opened
    bool shown = false;
};

// Answers the name prompt with `answer`, then looks at the results window
// and closes it with its close box.
ModalAnswer<NamePrompt> answerNamePrompt(const std::function<void(NamePrompt*)>& answer, Opened& opened,
                                         std::shared_ptr<ModalAnswer<ResultsWindow>>& results)
{
    return ModalAnswer<NamePrompt>([&, answer](NamePrompt* prompt) {
        results = std::make_shared<ModalAnswer<ResultsWindow>>([&](ResultsWindow* window) {
            opened.shown = true;
            opened.lines = window->shownLines();
            window->close();
        });
        answer(prompt);
    });
}

QLineEdit* nameEdit(NamePrompt* prompt)
{
    return control<QLineEdit>(prompt, "Edit1");
}

// The computer's name as the system itself gives it (uname), cut to 15
// characters as a desktop computer name is: what the prompt must offer.
QString systemComputerName()
{
    return QSysInfo::machineHostName().left(15);
}

void typeNameAndPressOk(NamePrompt* prompt)
{
    nameEdit(prompt)->setText(QStringLiteral("はなこ"));
    QTest::keyClick(nameEdit(prompt), Qt::Key_Return);
}

// Whether a name prompt was still on screen each time a results window was
// shown, for as long as it lives.
class ResultsShownOver : public QObject {
public:
    ResultsShownOver() { qApp->installEventFilter(this); }
    ~ResultsShownOver() override { qApp->removeEventFilter(this); }
    ResultsShownOver(const ResultsShownOver&) = delete;
    ResultsShownOver& operator=(const ResultsShownOver&) = delete;

    QList<bool> promptOnScreen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<ResultsWindow*>(watched)) {
            const QWidgetList windows = QApplication::topLevelWidgets();
            promptOnScreen << std::any_of(windows.begin(), windows.end(),
                                          [](QWidget* w) { return qobject_cast<NamePrompt*>(w) && w->isVisible(); });
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class TestResultsButton : public PracticeTest {
    Q_OBJECT

    Opened openResults(const std::function<void(NamePrompt*)>& answer)
    {
        Opened opened;
        std::shared_ptr<ModalAnswer<ResultsWindow>> results;
        auto prompt = answerNamePrompt(answer, opened, results);
        QTest::mouseClick(m_fixture->practice.resultsButton, Qt::LeftButton);
        [&] { QVERIFY(prompt.answered()); }();
        return opened;
    }

private slots:
    void playedRunFillsTheReport()
    {
        m_fixture->playTwoAnswersByKeys();
        const Opened opened = openResults(typeNameAndPressOk);
        QVERIFY(opened.shown);
        QCOMPARE(opened.lines, twoAnswersReport(QStringLiteral("はなこ")));
        QCOMPARE(m_fixture->dialogs.count("QMessageBox"), 0);
    }

    // A remainder as large as the divisor, or larger, is wrong even though
    // quotient × divisor + remainder gives the dividend back: the report
    // marks it × and counts no right answer.
    void remainderNotBelowTheDivisorIsMarkedWrong_data()
    {
        QTest::addColumn<int>("dividend");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QString>("remainder");
        QTest::addColumn<QString>("line");
        QTest::newRow("17 ÷ 3 answered 4 あまり 5")
            << 17 << 3 << "4"
            << "5"
            << QStringLiteral("[×]( 1)17 ÷  3 =  4 あまり [ 5]     ( 1)17 ÷  3 = [        ] あまり [        ]");
        QTest::newRow("8 ÷ 2 answered 3 あまり 2")
            << 8 << 2 << "3"
            << "2"
            << QStringLiteral("[×]( 1) 8 ÷  2 =  3 あまり [ 2]     ( 1) 8 ÷  2 = [        ] あまり [        ]");
    }

    void remainderNotBelowTheDivisorIsMarkedWrong()
    {
        QFETCH(int, dividend);
        QFETCH(int, divisor);
        QFETCH(QString, quotient);
        QFETCH(QString, remainder);
        QFETCH(QString, line);
        m_fixture->startWith({{dividend, divisor}});
        m_fixture->play(quotient, remainder);
        const Opened opened = openResults(typeNameAndPressOk);
        QVERIFY(opened.shown);
        QCOMPARE(opened.lines.value(2), QStringLiteral("       もんだい数：1   せいかい数： 0   せいとう率：0.0 %"));
        QCOMPARE(opened.lines.value(4), line);
        QCOMPARE(opened.lines.size(), 5);
    }

    // The rate takes the decimal separator of the desktop's locale.
    void rateUsesTheDesktopDecimalSeparator_data()
    {
        QTest::addColumn<QLocale>("desktop");
        QTest::addColumn<QString>("rate");
        QTest::newRow("Japanese desktop") << QLocale(QLocale::Japanese, QLocale::Japan) << "50.0";
        QTest::newRow("C locale") << QLocale::c() << "50.0";
        QTest::newRow("German desktop") << QLocale(QLocale::German, QLocale::Germany) << "50,0";
    }

    void rateUsesTheDesktopDecimalSeparator()
    {
        QFETCH(QLocale, desktop);
        QFETCH(QString, rate);
        const QLocale before;
        QLocale::setDefault(desktop);
        m_fixture->playTwoAnswersByKeys();
        const Opened opened = openResults(typeNameAndPressOk);
        QLocale::setDefault(before);
        QVERIFY(opened.shown);
        QCOMPARE(opened.lines.value(2),
                 QStringLiteral("       もんだい数：2   せいかい数： 1   せいとう率：%1 %").arg(rate));
    }

    void namePromptAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("edited");
        QTest::newRow("OK after typing") << "ok" << true;
        QTest::newRow("Enter after typing") << "enter" << true;
        QTest::newRow("キャンセル after typing") << "cancel" << false;
        QTest::newRow("Esc after typing") << "esc" << false;
        QTest::newRow("close box after typing") << "close" << false;
    }

    void namePromptAnswers()
    {
        QFETCH(QString, how);
        QFETCH(bool, edited);
        QTest::keyClick(m_fixture->practice.startButton, Qt::Key_Return);
        QString offered;
        const Opened opened = openResults([&](NamePrompt* prompt) {
            offered = nameEdit(prompt)->text();
            nameEdit(prompt)->setText(QStringLiteral("はなこ"));
            if (how == "ok")
                QTest::mouseClick(control<QPushButton>(prompt, "Button1"), Qt::LeftButton);
            else if (how == "enter")
                QTest::keyClick(nameEdit(prompt), Qt::Key_Return);
            else if (how == "cancel")
                QTest::mouseClick(control<QPushButton>(prompt, "Button2"), Qt::LeftButton);
            else if (how == "esc")
                QTest::keyClick(nameEdit(prompt), Qt::Key_Escape);
            else
                prompt->close();
        });
        const QString host = systemComputerName();
        QVERIFY(!host.isEmpty());
        QCOMPARE(offered, host);
        QVERIFY(opened.shown);
        const QString name = edited ? QStringLiteral("はなこ") : host;
        QCOMPARE(opened.lines.value(0), QStringLiteral("    あまりのある わりざん の れんしゅう　[%1 ]").arg(name));
    }

    // The results window comes up over the name prompt, and the prompt goes
    // only then, however it is answered: had the prompt gone first, the
    // practice window would be active for a moment in between, and a screen
    // reader would say the results window's title or not, by the order of
    // the two activations.
    void resultsWindowOpensBeforeThePromptGoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter keeps the name") << int(Qt::Key_Return);
        QTest::newRow("Esc gives the offered name") << int(Qt::Key_Escape);
    }

    void resultsWindowOpensBeforeThePromptGoes()
    {
        QFETCH(int, key);
        m_fixture->playTwoAnswersByKeys();
        ResultsShownOver shown;
        const Opened opened =
            openResults([&](NamePrompt* prompt) { QTest::keyClick(nameEdit(prompt), Qt::Key(key)); });
        QVERIFY(opened.shown);
        QCOMPARE(shown.promptOnScreen, QList<bool>{true});
        QCOMPARE(opened.lines, twoAnswersReport(systemComputerName()));
    }

    // On this machine, as on any school computer, the system has a name:
    // the prompt offers it, selected, and Enter puts it in the title.
    void offersTheComputersName()
    {
        const QString host = systemComputerName();
        QVERIFY2(!host.isEmpty(), "the system gives this machine no host name");
        m_fixture->playTwoAnswersByKeys();
        QString offered, selected;
        const Opened opened = openResults([&](NamePrompt* prompt) {
            offered = nameEdit(prompt)->text();
            selected = nameEdit(prompt)->selectedText();
            QTest::keyClick(nameEdit(prompt), Qt::Key_Return);
        });
        QCOMPARE(offered, host);
        QCOMPARE(selected, host);
        QVERIFY(opened.shown);
        QCOMPARE(opened.lines, twoAnswersReport(host));
    }

    void nothingAnsweredStillOpens_data()
    {
        QTest::addColumn<bool>("started");
        QTest::newRow("before the first problem") << false;
        QTest::newRow("first problem shown") << true;
    }

    void nothingAnsweredStillOpens()
    {
        QFETCH(bool, started);
        if (started)
            QTest::keyClick(m_fixture->practice.startButton, Qt::Key_Return);
        const Opened opened = openResults(typeNameAndPressOk);
        QVERIFY(opened.shown);
        QCOMPARE(opened.lines.size(), 4);
        QCOMPARE(opened.lines[2], QStringLiteral("       もんだい数：0   せいかい数： 0   せいとう率：なし"));
        QCOMPARE(m_fixture->dialogs.count("QMessageBox"), 0);
    }

    // Closed with its close box, the window keeps its text until the next
    // press of the results button lays the report out anew.
    void reportIsLaidOutAnewEachTime()
    {
        m_fixture->playTwoAnswersByKeys();
        openResults(typeNameAndPressOk);
        ResultsWindow* results = topLevelWindow<ResultsWindow>();
        QVERIFY(results);
        QCOMPARE(results->shownLines().size(), 6);
        control<QPlainTextEdit>(results, "Memo1")->appendPlainText(QStringLiteral("かきこみ"));
        const Opened again = openResults(typeNameAndPressOk);
        QCOMPARE(again.lines.size(), 6);
        QVERIFY(!again.lines.contains(QStringLiteral("かきこみ")));
    }
};

QTEST_MAIN(TestResultsButton)
#include "tst_results_button.moc"

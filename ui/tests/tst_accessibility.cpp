// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the practice window, the verdict dialogs,
// the name prompt and the results window: what each control is read as (Qt's
// accessible interfaces), and the events that tell it the problem, a tally or
// a verdict has changed. The end-to-end runs, through AT-SPI and with Orca
// itself, are tests/a11y.
#include "AccessibleEvents.h"
#include "PracticeFixture.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/TestedResultsWindow.h"
#include "ui/NamePrompt.h"
#include "ui/ResultsWindow.h"
#include "ui/RightAnswerDialog.h"
#include "ui/VerdictDialog.h"
#include "ui/WrongAnswerDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QtPlugin>

using namespace mokupita;

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

namespace {

// Stands in an expected list for what the problem drawn next reads as.
const QString kNextProblem = QStringLiteral("<the problem shown>");

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString spokenName(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

// What a control holds as a screen reader gets it: an entry's text, or the
// value of a control that shows one.
QString heldValue(QObject* object)
{
    QAccessibleInterface* iface = accessible(object);
    if (QAccessibleTextInterface* text = iface->textInterface())
        return text->text(0, text->characterCount());
    return iface->text(QAccessible::Value);
}

// Every interface under `root`, depth first.
void walk(QAccessibleInterface* root, QList<QAccessibleInterface*>& into)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child)
            continue;
        into << child;
        walk(child, into);
    }
}

QList<QAccessibleInterface*> tree(QWidget* window)
{
    QList<QAccessibleInterface*> all;
    walk(accessible(window), all);
    return all;
}

// The picture and what the dialog says as it opens, read while it is open:
// its description and the answer line's name.
struct HeardVerdict {
    bool opened = false;
    QString pictureName;
    QString description;
    QString answerLine;
    QAccessible::Role pictureRole = QAccessible::NoRole;
};

// Answers the problem shown by keys and records the verdict as it opens.
HeardVerdict playAndHear(PracticeFixture& f, const QString& quotient, const QString& remainder)
{
    HeardVerdict heard;
    QTest::keyClicks(f.practice.quotientEdit, quotient);
    QTest::keyClick(f.practice.quotientEdit, Qt::Key_Return);
    QTest::keyClicks(f.practice.remainderEdit, remainder);
    auto verdict = pressEnterInNext<VerdictDialog>([&heard](VerdictDialog* dialog) {
        heard.opened = true;
        heard.description = accessible(dialog)->text(QAccessible::Description);
        QAccessibleInterface* picture = accessible(control<QLabel>(dialog, "Image1"));
        heard.pictureName = picture->text(QAccessible::Name);
        heard.pictureRole = picture->role();
        if (auto* answer = dialog->findChild<QLabel*>(QStringLiteral("Label1")))
            heard.answerLine = spokenName(answer);
    });
    QTest::keyClick(f.practice.remainderEdit, Qt::Key_Return);
    return heard;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init() { HeardEvents::clear(); }

    // What each control is read as, before the first problem and with one.
    void readAs_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("holds");
        QTest::newRow("empty dividend") << false << "Edit1"
                                        << "わられるかず"
                                        << "";
        QTest::newRow("empty divisor") << false << "Edit2"
                                       << "わるかず"
                                       << "";
        QTest::newRow("problem tally at start") << false << "Label5"
                                                << "もんだいすう 0"
                                                << "0";
        QTest::newRow("right-answer tally at start") << false << "Label6"
                                                     << "せいかいすう 0"
                                                     << "0";
        QTest::newRow("dividend") << true << "Edit1"
                                  << "わられるかず 23"
                                  << "23";
        QTest::newRow("divisor") << true << "Edit2"
                                 << "わるかず 5"
                                 << "5";
        QTest::newRow("problem tally") << true << "Label5"
                                       << "もんだいすう 1"
                                       << "1";
        QTest::newRow("right-answer tally") << true << "Label6"
                                            << "せいかいすう 0"
                                            << "0";
        QTest::newRow("quotient entry") << true << "Edit3"
                                        << "こたえ"
                                        << "";
        QTest::newRow("remainder entry") << true << "Edit4"
                                         << "あまり"
                                         << "";
        QTest::newRow("start button") << true << "Button1"
                                      << "れんしゅう　を　はじめる"
                                      << "";
        QTest::newRow("quit button") << true << "Button2"
                                     << "おわる"
                                     << "";
    }
    void readAs()
    {
        QFETCH(bool, started);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, holds);
        PracticeFixture f;
        QVERIFY(f.ready);
        if (started)
            f.startWith({{23, 5}});
        QWidget* control = f.practice.window->findChild<QWidget*>(id);
        QVERIFY(control);
        QCOMPARE(spokenName(control), name);
        QCOMPARE(heldValue(control), holds);
    }

    // The fields that only show a number are disabled so that nobody types
    // into them, not because they are unavailable.
    void numberFieldsAreNotReadAsUnavailable()
    {
        PracticeFixture f;
        QVERIFY(f.ready);
        for (QLineEdit* field : {f.practice.dividendField, f.practice.divisorField})
            QVERIFY(!accessible(field)->state().disabled);
    }

    // The entries are read with what the pupil typed.
    void entriesHoldWhatWasTyped()
    {
        PracticeFixture f;
        QVERIFY(f.ready);
        f.startWith({{23, 5}});
        QTest::keyClicks(f.practice.quotientEdit, "4");
        QCOMPARE(heldValue(f.practice.quotientEdit), QStringLiteral("4"));
        QTest::keyClick(f.practice.quotientEdit, Qt::Key_Return);
        QTest::keyClicks(f.practice.remainderEdit, "3");
        QCOMPARE(heldValue(f.practice.remainderEdit), QStringLiteral("3"));
        QCOMPARE(spokenName(f.practice.quotientEdit), QStringLiteral("こたえ"));
    }

    // The quotient entry, where the focus lands with every new problem,
    // carries the problem and the tallies, so that they are heard as the
    // focus arrives: Orca reads no label whose text changes.
    void quotientEntryCarriesTheProblem()
    {
        PracticeFixture f;
        QVERIFY(f.ready);
        QCOMPARE(accessible(f.practice.quotientEdit)->text(QAccessible::Description), QString());
        f.startWith(kTwoAnswerProblems);
        QCOMPARE(accessible(f.practice.quotientEdit)->text(QAccessible::Description),
                 QStringLiteral("23 わる 5、もんだいすう 1、せいかいすう 0"));
        f.play("4", "3");
        QCOMPARE(accessible(f.practice.quotientEdit)->text(QAccessible::Description),
                 QStringLiteral("17 わる 3、もんだいすう 2、せいかいすう 1"));
        QTest::mouseClick(f.practice.startOverButton, Qt::LeftButton);
        QCOMPARE(accessible(f.practice.quotientEdit)->text(QAccessible::Description), QString());
    }

    // What a screen reader is told at each step of a run: the controls whose
    // name changed, as each read when it was told. A tally that stays is not
    // announced.
    void announced_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("dividend");
        QTest::addColumn<QStringList>("divisor");
        QTest::addColumn<QStringList>("problemTally");
        QTest::addColumn<QStringList>("rightTally");
        QTest::addColumn<QStringList>("focusDescription");
        QTest::newRow("start: the first problem")
            << "start" << QStringList{"わられるかず 23"} << QStringList{"わるかず 5"} << QStringList{"もんだいすう 1"}
            << QStringList{} << QStringList{"23 わる 5、もんだいすう 1、せいかいすう 0"};
        QTest::newRow("a right answer: the next problem, one more right")
            << "right" << QStringList{"わられるかず 17"} << QStringList{"わるかず 3"} << QStringList{"もんだいすう 2"}
            << QStringList{"せいかいすう 1"} << QStringList{"17 わる 3、もんだいすう 2、せいかいすう 1"};
        // The third problem is whatever the generator draws next.
        QTest::newRow("a wrong answer: the next problem, the right answers stay")
            << "wrong" << QStringList{kNextProblem} << QStringList{kNextProblem} << QStringList{"もんだいすう 3"}
            << QStringList{} << QStringList{kNextProblem};
        QTest::newRow("start over: the problem goes, the tallies stay")
            << "start over" << QStringList{"わられるかず"} << QStringList{"わるかず"} << QStringList{}
            << QStringList{} << QStringList{""};
    }
    void announced()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, dividend);
        QFETCH(QStringList, divisor);
        QFETCH(QStringList, problemTally);
        QFETCH(QStringList, rightTally);
        QFETCH(QStringList, focusDescription);
        PracticeFixture f;
        QVERIFY(f.ready);
        if (step == QLatin1String("start")) {
            HeardEvents::clear();
            f.startWith(kTwoAnswerProblems);
        } else if (step == QLatin1String("right")) {
            f.startWith(kTwoAnswerProblems);
            HeardEvents::clear();
            f.play("4", "3");
        } else {
            f.startWith(kTwoAnswerProblems);
            f.play("4", "3");
            HeardEvents::clear();
            if (step == QLatin1String("wrong"))
                f.play("4", "2");
            else
                QTest::mouseClick(f.practice.startOverButton, Qt::LeftButton);
        }
        // A number drawn again as it was has nothing new to tell.
        const Problem shown = f.drill().shownProblem().value_or(Problem{});
        const Problem before = f.drill().shownNumber() > 1 ? f.answered(f.drill().shownNumber() - 1) : Problem{};
        const auto now = [&](QStringList expected, const QString& read, bool changed) {
            if (expected == QStringList{kNextProblem} && !changed)
                return QStringList{};
            expected.replaceInStrings(kNextProblem, read);
            return expected;
        };
        QCOMPARE(HeardEvents::namesAt(f.practice.dividendField, QAccessible::NameChanged),
                 now(dividend, QStringLiteral("わられるかず %1").arg(shown.dividend),
                     shown.dividend != before.dividend));
        QCOMPARE(HeardEvents::namesAt(f.practice.divisorField, QAccessible::NameChanged),
                 now(divisor, QStringLiteral("わるかず %1").arg(shown.divisor), shown.divisor != before.divisor));
        QCOMPARE(HeardEvents::namesAt(f.practice.problemCountLabel, QAccessible::NameChanged), problemTally);
        QCOMPARE(HeardEvents::namesAt(f.practice.rightCountLabel, QAccessible::NameChanged), rightTally);
        // The tallies change with every problem, so the description does too.
        QCOMPARE(HeardEvents::descriptionsAt(f.practice.quotientEdit, QAccessible::DescriptionChanged),
                 now(focusDescription,
                     QStringLiteral("%1 わる %2、もんだいすう %3、せいかいすう %4")
                         .arg(shown.dividend)
                         .arg(shown.divisor)
                         .arg(f.drill().shownNumber())
                         .arg(f.drill().rightCount()),
                     true));
    }

    // Each verdict dialog says its verdict once as it opens: the right one
    // in its description; the wrong one in its answer line, which a screen
    // reader reads with the dialog, and not again in a description. The
    // picture is named for what it means.
    void verdictHeard_data()
    {
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QString>("remainder");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("answerLine");
        QTest::addColumn<QString>("picture");
        QTest::newRow("right answer") << "4"
                                      << "3"
                                      << "せいかい"
                                      << ""
                                      << "せいかい";
        QTest::newRow("right quotient, wrong remainder") << "4"
                                                         << "2"
                                                         << ""
                                                         << "まちがい。こたえは[ 4 あまり 3 ]です。"
                                                         << "まちがい";
        QTest::newRow("wrong quotient, right remainder") << "3"
                                                         << "3"
                                                         << ""
                                                         << "まちがい。こたえは[ 4 あまり 3 ]です。"
                                                         << "まちがい";
    }
    void verdictHeard()
    {
        QFETCH(QString, quotient);
        QFETCH(QString, remainder);
        QFETCH(QString, description);
        QFETCH(QString, answerLine);
        QFETCH(QString, picture);
        PracticeFixture f;
        QVERIFY(f.ready);
        f.startWith({{23, 5}});
        const HeardVerdict heard = playAndHear(f, quotient, remainder);
        QVERIFY(heard.opened);
        QCOMPARE(heard.description, description);
        QCOMPARE(heard.answerLine, answerLine);
        QCOMPARE(heard.pictureName, picture);
        QCOMPARE(heard.pictureRole, QAccessible::Graphic);
    }

    // The wrong-answer dialog lives the whole run; its answer line reads
    // as the verdict and the answer shown last.
    void wrongVerdictFollowsTheAnswerLine()
    {
        WrongAnswerDialog dialog;
        auto* answer = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(answer);
        dialog.setAnswerLine(QStringLiteral("こたえは[ 5 あまり 2 ]です。"));
        QCOMPARE(spokenName(answer), QStringLiteral("まちがい。こたえは[ 5 あまり 2 ]です。"));
        dialog.setAnswerLine(QStringLiteral("こたえは[ 6 あまり 0 ]です。"));
        QCOMPARE(spokenName(answer), QStringLiteral("まちがい。こたえは[ 6 あまり 0 ]です。"));
        QCOMPARE(answer->text(), QStringLiteral("こたえは[ 6 あまり 0 ]です。"));
        QCOMPARE(accessible(&dialog)->text(QAccessible::Description), QString());
    }

    // The name prompt's entry tells of its selection only once it has the
    // focus: told before, Orca reads the offered name ahead of the box's
    // title and prompt.
    void namePromptSelectsAfterTheFocus()
    {
        QList<HeardEvent> heard;
        bool selected = false;
        ModalAnswer<NamePrompt> helper([&](NamePrompt* box) {
            auto* edit = box->findChild<QLineEdit*>(QStringLiteral("Edit1"));
            selected = QTest::qWaitFor([edit] { return edit->selectedText() == QStringLiteral("GAKKOU-PC-01"); });
            for (const HeardEvent& e : HeardEvents::all())
                if (e.object == edit)
                    heard << e;
            box->reject();
        });
        HeardEvents::clear();
        askPupilName(nullptr, QStringLiteral("GAKKOU-PC-01"));
        QVERIFY(helper.answered());
        QVERIFY(selected);
        const auto first = [&heard](QAccessible::Event type) {
            for (int i = 0; i < heard.size(); ++i)
                if (heard[i].type == type)
                    return i;
            return -1;
        };
        QVERIFY(first(QAccessible::Focus) >= 0);
        QVERIFY(first(QAccessible::TextSelectionChanged) > first(QAccessible::Focus));
    }

    // An answer entry's text is one run of attributes: Orca reads an entry
    // run by run, and Qt's own runs for these entries are empty, which drops
    // the last character. (The name prompt's entry is checked with Orca
    // itself, tests/a11y/orca_run.py.)
    void entryTextIsOneRun_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("quotient entry, two digits") << "Edit3"
                                                    << "12";
        QTest::newRow("remainder entry, one digit") << "Edit4"
                                                    << "5";
    }
    void entryTextIsOneRun()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        PracticeFixture f;
        QVERIFY(f.ready);
        auto* edit = f.practice.window->findChild<QLineEdit*>(entry);
        QVERIFY(edit);
        edit->setText(text);
        QAccessibleTextInterface* read = accessible(edit)->textInterface();
        QVERIFY(read);
        QCOMPARE(read->text(0, read->characterCount()), text);
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -1;
            int end = -1;
            read->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, int(text.size()));
        }
        QCOMPARE(accessible(edit)->role(), QAccessible::EditableText);
        QVERIFY(accessible(edit)->state().editable);
    }

    // The results window's report box has a name of its own.
    void reportBoxIsNamed()
    {
        TestedResultsWindow window;
        QCOMPARE(spokenName(window.reportEdit), QStringLiteral("けっか　の　ないよう"));
    }

    // Everything under the practice window is something the pupil can see,
    // and what the keyboard reaches has a name.
    void practiceWindowTree()
    {
        PracticeFixture f;
        QVERIFY(f.ready);
        QCOMPARE(spokenName(f.practice.window), QStringLiteral("もくぴた"));
        // Read as a window: Orca drops the focus events of a window it
        // cannot tell is active.
        QCOMPARE(accessible(f.practice.window)->role(), QAccessible::Window);
        for (QAccessibleInterface* iface : tree(f.practice.window)) {
            QVERIFY2(!iface->state().invisible, qPrintable(iface->object()->objectName()));
            if (iface->state().focusable)
                QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(iface->object()->objectName()));
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Fonts.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PracticeControls.h"
#include "tests/support/TypeText.h"
#include "ui/NamePrompt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace mokupita;

namespace {

// The name a school computer might offer.
const QString kComputer = QStringLiteral("GAKKOU-PC-01");

enum class Finish { Ok, Enter, KeypadEnter, Cancel, Escape, CloseBox };

// What the box showed when it opened.
struct Seen {
    bool active = false;
    QString title;
    QString prompt;
    QString text;
    QString selected;
    bool editHasFocus = false;
    int maxLength = 0;
    QString okText;
    bool okIsDefault = false;
    QString cancelText;
    Qt::WindowFlags flags;
    int offCentre = 0;
};

}  // namespace

Q_DECLARE_METATYPE(Finish)

class TestNamePrompt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void opensWithTheNameSelected()
    {
        Seen seen;
        ModalAnswer<NamePrompt> helper([&seen](NamePrompt* box) {
            // Keys go to the active window, which the box becomes a moment
            // after it shows.
            seen.active = QTest::qWaitForWindowActive(box);
            seen.title = box->windowTitle();
            seen.prompt = control<QLabel>(box, "Label1")->text();
            seen.text = control<QLineEdit>(box, "Edit1")->text();
            seen.selected = control<QLineEdit>(box, "Edit1")->selectedText();
            seen.editHasFocus = QApplication::focusWidget() == control<QLineEdit>(box, "Edit1");
            seen.maxLength = control<QLineEdit>(box, "Edit1")->maxLength();
            seen.okText = control<QPushButton>(box, "Button1")->text();
            seen.okIsDefault = control<QPushButton>(box, "Button1")->isDefault();
            seen.cancelText = control<QPushButton>(box, "Button2")->text();
            seen.flags = box->windowFlags();
            seen.offCentre =
                (box->frameGeometry().center() - box->screen()->virtualGeometry().center()).manhattanLength();
            box->reject();
        });
        askPupilName(nullptr, kComputer);
        QVERIFY(helper.answered());

        QVERIFY(seen.active);
        QCOMPARE(seen.title, QStringLiteral("名前の入力"));
        QCOMPARE(seen.prompt, QStringLiteral("名前を入れてください"));
        QCOMPARE(seen.text, kComputer);
        QCOMPARE(seen.selected, kComputer);
        QVERIFY(seen.editHasFocus);
        QCOMPARE(seen.maxLength, 255);
        QCOMPARE(seen.okText, QStringLiteral("OK"));
        QVERIFY(seen.okIsDefault);
        QCOMPARE(seen.cancelText, QStringLiteral("キャンセル"));
        QVERIFY(seen.flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!seen.flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!seen.flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!seen.flags.testFlag(Qt::WindowContextHelpButtonHint));
        QVERIFY2(seen.offCentre <= 20, qPrintable(QString::number(seen.offCentre)));
    }

    void answers_data()
    {
        // The key pressed first: End keeps the offered name, Backspace
        // clears it, none types straight over it while it is selected.
        QTest::addColumn<int>("firstKey");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Finish>("finish");
        QTest::addColumn<QString>("expected");

        const QString hanako = QStringLiteral("やまだ　はなこ");
        QTest::newRow("OK after adding to the name")
            << int(Qt::Key_End) << QStringLiteral("-2") << Finish::Ok << kComputer + QStringLiteral("-2");
        QTest::newRow("OK after typing over the name") << 0 << hanako << Finish::Ok << hanako;
        QTest::newRow("Enter after typing over the name")
            << 0 << QStringLiteral("taro") << Finish::Enter << QStringLiteral("taro");
        QTest::newRow("Enter on the name as offered") << 0 << QString() << Finish::Enter << kComputer;
        QTest::newRow("keypad Enter after typing over the name")
            << 0 << QStringLiteral("jiro") << Finish::KeypadEnter << QStringLiteral("jiro");
        QTest::newRow("OK on an emptied box") << int(Qt::Key_Backspace) << QString() << Finish::Ok << QString();
        QTest::newRow("キャンセル after typing") << 0 << hanako << Finish::Cancel << kComputer;
        QTest::newRow("Esc after typing") << 0 << hanako << Finish::Escape << kComputer;
        QTest::newRow("close box after typing") << 0 << hanako << Finish::CloseBox << kComputer;
        QTest::newRow("a name longer than the box takes")
            << 0 << QString(300, QLatin1Char('a')) << Finish::Ok << QString(255, QLatin1Char('a'));
    }

    void answers()
    {
        QFETCH(int, firstKey);
        QFETCH(QString, typed);
        QFETCH(Finish, finish);
        QFETCH(QString, expected);

        bool active = false;
        bool leftOpen = false;
        ModalAnswer<NamePrompt> helper([&](NamePrompt* box) {
            active = QTest::qWaitForWindowActive(box);
            QWidget* keys = box->focusWidget();
            if (firstKey)
                QTest::keyClick(keys, Qt::Key(firstKey));
            typeText(keys, typed);
            switch (finish) {
            case Finish::Ok:
                QTest::mouseClick(control<QPushButton>(box, "Button1"), Qt::LeftButton);
                break;
            case Finish::Enter:
                QTest::keyClick(keys, Qt::Key_Return);
                break;
            case Finish::KeypadEnter:
                QTest::keyClick(keys, Qt::Key_Enter, Qt::KeypadModifier);
                break;
            case Finish::Cancel:
                QTest::mouseClick(control<QPushButton>(box, "Button2"), Qt::LeftButton);
                break;
            case Finish::Escape:
                QTest::keyClick(keys, Qt::Key_Escape);
                break;
            case Finish::CloseBox:
                // The way of a click on the title bar's close box.
                box->windowHandle()->close();
                break;
            }
            leftOpen = box->isVisible();
            if (leftOpen)
                box->reject();
        });
        const QString name = askPupilName(nullptr, kComputer);
        QVERIFY(helper.answered());
        QVERIFY(active);
        QVERIFY(!leftOpen);
        QCOMPARE(name, expected);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestNamePrompt)
#include "tst_name_prompt.moc"

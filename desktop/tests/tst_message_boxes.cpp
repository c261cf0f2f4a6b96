// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes every window shares: their title, the error box and the guard
// round the handlers.
#include "desktop/ErrorGuard.h"
#include "desktop/MessageBoxes.h"
#include "errors/AppError.h"
#include "tests/support/ModalWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

using namespace mokupita;

namespace {
struct Box {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Arms a helper that notes the box and presses its one button.
ModalAnswer<QMessageBox> noteAndClose(Box& seen, ArmedAt armed = ArmedAt::current())
{
    return ModalAnswer<QMessageBox>(
        [&seen](QMessageBox* box) {
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                seen.buttons << b->text();
            QTest::keyClick(box, Qt::Key_Return);
        },
        5000, armed);
}
}  // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void titleFromProgramPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain name") << "/usr/bin/mokupita"
                                    << "mokupita";
        QTest::newRow("first letter kept") << "/usr/bin/Mokupita"
                                           << "Mokupita";
        QTest::newRow("upper case with extension") << "C:/Drill/PROJECT1.EXE"
                                                   << "Project1";
        QTest::newRow("mixed case") << "/opt/MoKuPiTa.exe"
                                    << "Mokupita";
        QTest::newRow("up to the first dot") << "/opt/my.drill.bin"
                                             << "my";
        QTest::newRow("dots in the folder only") << "/opt/v1.2/drill"
                                                 << "drill";
    }

    void titleFromProgramPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(::titleFromProgramPath(path), title);
    }

    void titleIsThisProgramsName()
    {
        QCOMPARE(appTitle(), ::titleFromProgramPath(QCoreApplication::applicationFilePath()));
        QVERIFY(!appTitle().isEmpty());
    }

    void errorBoxText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends in kana") << QStringLiteral("'ab' は整数ではありません")
                                      << QStringLiteral("'ab' は整数ではありません.");
        QTest::newRow("ends in a dot") << "done."
                                       << "done.";
        QTest::newRow("ends in a sign before the dot") << "stop!"
                                                       << "stop!";
        QTest::newRow("ends in a digit") << "code 5"
                                         << "code 5.";
        QTest::newRow("ends in a slash") << "a/"
                                         << "a/.";
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorBoxText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(::errorBoxText(message), shown);
    }

    void errorBox()
    {
        Box seen;
        auto helper = noteAndClose(seen);
        showErrorBox(nullptr, QStringLiteral("ファイルを作成できません"));
        QVERIFY(helper.answered());
        QCOMPARE(seen.title, appTitle());
        QCOMPARE(seen.text, QStringLiteral("ファイルを作成できません."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    }

    void plainMessage()
    {
        Box seen;
        auto helper = noteAndClose(seen);
        showMessage(nullptr, QStringLiteral("こたえを\u3000いれてね。"));
        QVERIFY(helper.answered());
        QCOMPARE(seen.title, appTitle());
        QCOMPARE(seen.text, QStringLiteral("こたえを\u3000いれてね。"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    }

    void guardShowsTheErrorAndKeepsTheState()
    {
        int steps = 0;
        Box seen;
        auto helper = noteAndClose(seen);
        guarded(nullptr, [&steps] {
            ++steps;
            throw AppError("印刷できません");
        });
        QVERIFY(helper.answered());
        QCOMPARE(steps, 1);
        QCOMPARE(seen.text, QStringLiteral("印刷できません."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"

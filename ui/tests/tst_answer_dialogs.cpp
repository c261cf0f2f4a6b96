// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Fonts.h"
#include "tests/support/Colours.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PracticeControls.h"
#include "ui/RightAnswerDialog.h"
#include "ui/WrongAnswerDialog.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace mokupita;

namespace {

const QString kLine = QStringLiteral("こたえは[ 5 あまり 2 ]です。");

// One of the two dialogs, with the controls both have.
struct AnswerDialog {
    std::unique_ptr<QDialog> window;
    QWidget* panel = nullptr;
    QLabel* picture = nullptr;
    QPushButton* ok = nullptr;
};

AnswerDialog build(const QString& which)
{
    if (which == QLatin1String("right")) {
        auto form = std::make_unique<RightAnswerDialog>();
        AnswerDialog dialog{nullptr, control<QFrame>(form.get(), "Panel1"), control<QLabel>(form.get(), "Image1"),
                            control<QPushButton>(form.get(), "BitBtn1")};
        dialog.window = std::move(form);
        return dialog;
    }
    auto form = std::make_unique<WrongAnswerDialog>();
    form->setAnswerLine(kLine);
    AnswerDialog dialog{nullptr, control<QFrame>(form.get(), "Panel1"), control<QLabel>(form.get(), "Image1"),
                        control<QPushButton>(form.get(), "BitBtn1")};
    dialog.window = std::move(form);
    return dialog;
}

void addDialogRows()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("right answer") << QStringLiteral("right");
    QTest::newRow("wrong answer") << QStringLiteral("wrong");
}

// Where a key typed into a dialog goes first, whether or not it is active.
QWidget* focusIn(QDialog* modal)
{
    QWidget* focus = modal->focusWidget();
    return focus ? focus : modal;
}

}  // namespace

class TestAnswerDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void titleBarAndSize_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::newRow("right answer") << QStringLiteral("right") << QStringLiteral("こたえ\u3000あわせえ")
                                      << QSize(223, 223);
        QTest::newRow("wrong answer") << QStringLiteral("wrong") << QStringLiteral("こたえ\u3000あわせ")
                                      << QSize(205, 222);
    }

    void titleBarAndSize()
    {
        QFETCH(QString, which);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        const AnswerDialog dialog = build(which);
        QCOMPARE(dialog.window->windowTitle(), caption);
        QCOMPARE(dialog.window->size(), client);
        QCOMPARE(dialog.window->minimumSize(), client);
        QCOMPARE(dialog.window->maximumSize(), client);
        QCOMPARE(dialog.panel->geometry(), QRect(QPoint(0, 0), client));
        const Qt::WindowFlags flags = dialog.window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    }

    void opensCentredOnTheDesktop_data() { addDialogRows(); }

    void opensCentredOnTheDesktop()
    {
        QFETCH(QString, which);
        const AnswerDialog dialog = build(which);
        dialog.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.window.get()));
        const QPoint desktop = dialog.window->screen()->virtualGeometry().center();
        const QPoint offset = dialog.window->frameGeometry().center() - desktop;
        QVERIFY2(offset.manhattanLength() <= 20,
                 qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
        dialog.window->hide();
    }

    void okButtonIsTheDefault_data() { addDialogRows(); }

    void okButtonIsTheDefault()
    {
        QFETCH(QString, which);
        const AnswerDialog dialog = build(which);
        QCOMPARE(dialog.ok->text(), QStringLiteral("OK"));
        QVERIFY(!dialog.ok->icon().isNull());
        QVERIFY(dialog.ok->isDefault());
        QCOMPARE(dialog.ok->geometry(),
                 which == QLatin1String("right") ? QRect(76, 188, 75, 25) : QRect(64, 192, 75, 25));
    }

    void keyCloses_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("right answer, Return")
            << QStringLiteral("right") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("right answer, keypad Enter")
            << QStringLiteral("right") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("wrong answer, Return")
            << QStringLiteral("wrong") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("wrong answer, keypad Enter")
            << QStringLiteral("wrong") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void keyCloses()
    {
        QFETCH(QString, which);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const AnswerDialog dialog = build(which);
        ModalAnswer<QDialog> helper(
            [&](QDialog* modal) { QTest::keyClick(focusIn(modal), Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
        dialog.window->exec();
        QVERIFY(helper.answered());
        QVERIFY(!dialog.window->isVisible());
        QCOMPARE(dialog.window->result(), int(QDialog::Accepted));
    }

    void escapeLeavesItOpen_data() { addDialogRows(); }

    void escapeLeavesItOpen()
    {
        QFETCH(QString, which);
        const AnswerDialog dialog = build(which);
        bool openAfterEscape = false;
        ModalAnswer<QDialog> helper([&](QDialog* modal) {
            QTest::keyClick(focusIn(modal), Qt::Key_Escape);
            QTest::keyClick(modal, Qt::Key_Escape);
            openAfterEscape = modal->isVisible();
            modal->close();
        });
        dialog.window->exec();
        QVERIFY(helper.answered());
        QVERIFY(openAfterEscape);
    }

    void closeBoxCloses_data() { addDialogRows(); }

    void closeBoxCloses()
    {
        QFETCH(QString, which);
        const AnswerDialog dialog = build(which);
        // QWindow::close goes the way of a click on the title bar's close box:
        // a close event from the window system.
        ModalAnswer<QDialog> helper([](QDialog* modal) { modal->windowHandle()->close(); });
        dialog.window->exec();
        QVERIFY(helper.answered());
        QVERIFY(!dialog.window->isVisible());
    }

    void okButtonCloses_data() { addDialogRows(); }

    void okButtonCloses()
    {
        QFETCH(QString, which);
        const AnswerDialog dialog = build(which);
        QPushButton* ok = dialog.ok;
        ModalAnswer<QDialog> helper([ok](QDialog*) { QTest::mouseClick(ok, Qt::LeftButton); });
        dialog.window->exec();
        QVERIFY(helper.answered());
        QVERIFY(!dialog.window->isVisible());
        QCOMPARE(dialog.window->result(), int(QDialog::Accepted));
    }

    void dialogsCanBeShownAgainAndAgain()
    {
        RightAnswerDialog form;
        for (int round = 0; round < 3; ++round) {
            ModalAnswer<QDialog> helper([](QDialog* modal) { QTest::keyClick(focusIn(modal), Qt::Key_Return); });
            form.exec();
            QVERIFY(helper.answered());
            QVERIFY(!form.isVisible());
        }
    }

    void answerLineShowsTheTextAndStays()
    {
        WrongAnswerDialog form;
        form.setAnswerLine(kLine);
        const QLabel* line = control<QLabel>(&form, "Label1");
        QCOMPARE(line->text(), kLine);
        QCOMPARE(line->pos(), QPoint(16, 176));
        // Sized to its text: far wider than the 51 pixels of the design.
        QCOMPARE(line->size(), line->sizeHint());
        QVERIFY(line->width() > 51);
        QCOMPARE(form.size(), QSize(205, 222));

        ModalAnswer<QDialog> helper([](QDialog* modal) { QTest::keyClick(focusIn(modal), Qt::Key_Return); });
        form.exec();
        QVERIFY(helper.answered());
        QCOMPARE(line->text(), kLine);

        const QString next = QStringLiteral("こたえは[ 3 あまり 0 ]です。");
        form.setAnswerLine(next);
        QCOMPARE(line->text(), next);
        QCOMPARE(form.size(), QSize(205, 222));
    }

    void textIsInAJapaneseFaceWithEveryGlyph_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("right answer dialog") << QStringLiteral("right") << 12 << false;
        QTest::newRow("wrong answer dialog") << QStringLiteral("wrong") << 12 << false;
        QTest::newRow("answer line") << QStringLiteral("line") << 16 << true;
        QTest::newRow("OK button") << QStringLiteral("button") << 12 << false;
    }

    void textIsInAJapaneseFaceWithEveryGlyph()
    {
        QFETCH(QString, which);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        WrongAnswerDialog wrong;
        wrong.setAnswerLine(kLine);
        const QFont font = which == QLatin1String("line")     ? control<QLabel>(&wrong, "Label1")->font()
                           : which == QLatin1String("button") ? control<QPushButton>(&wrong, "BitBtn1")->font()
                           : which == QLatin1String("wrong")  ? wrong.font()
                                                              : RightAnswerDialog().font();
        const QFontInfo info(font);
        QCOMPARE(info.family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(info.pixelSize(), pixels);
        QCOMPARE(info.bold(), bold);
        const QFontMetrics metrics(font);
        for (const QChar c : kLine + QStringLiteral("こたえ\u3000あわせOK"))
            QVERIFY2(metrics.inFont(c),
                     qPrintable(QStringLiteral("no glyph for U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
    }

    void picturesFillTheirControls_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("right answer") << QStringLiteral("right") << QRect(24, 16, 177, 157);
        QTest::newRow("wrong answer") << QStringLiteral("wrong") << QRect(12, 16, 177, 153);
    }

    void picturesFillTheirControls()
    {
        QFETCH(QString, which);
        QFETCH(QRect, geometry);
        const AnswerDialog dialog = build(which);
        QCOMPARE(dialog.picture->geometry(), geometry);
        const QImage shown = dialog.picture->grab().toImage();
        QCOMPARE(shown.size(), geometry.size());

        // The picture's own ground reaches every corner of the control: it is
        // stretched over the whole rectangle, not centred or kept square.
        const int right = geometry.width() - 1;
        const int bottom = geometry.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            const QColor colour = shown.pixelColor(corner);
            QVERIFY2(which == QLatin1String("right") ? isWhite(colour) : isPale(colour), qPrintable(colour.name()));
        }
        // Landmarks of the picture, scaled to the control each way on its own.
        const auto scaled = [&](double x, double y, double width, double height) {
            return QPoint(int(x * geometry.width() / width), int(y * geometry.height() / height));
        };
        if (which == QLatin1String("right")) {
            QVERIFY(isWhite(shown.pixelColor(scaled(72, 67, 144, 134))));  // centre
            QVERIFY(isRed(shown.pixelColor(scaled(72, 19, 144, 134))));    // ring, top
            QVERIFY(isRed(shown.pixelColor(scaled(120, 67, 144, 134))));   // ring, right
            QVERIFY(isRed(shown.pixelColor(scaled(72, 118, 144, 134))));   // ring, bottom
        } else {
            QVERIFY(isBlue(shown.pixelColor(scaled(64.5, 61, 129, 122))));  // crossing
            QVERIFY(isBlue(shown.pixelColor(scaled(100, 97, 129, 122))));   // lower right arm
            QVERIFY(isPale(shown.pixelColor(scaled(64.5, 15, 129, 122))));  // between the top arms
        }
    }
};

QTEST_MAIN(TestAnswerDialogs)
#include "tst_answer_dialogs.moc"

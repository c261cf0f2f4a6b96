// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window as it stands: its controls, the start state, the focus
// order and the keys that move between controls.
#include "PracticeFixture.h"
#include "desktop/Fonts.h"
#include "ui/PracticeDialogs.h"

#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <memory>

using namespace mokupita;

namespace {

QString textOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return {};
}

// The columns a field's text is drawn in, its frame left aside.
struct Ink {
    int left = -1;
    int right = -1;
    int width() const { return left < 0 ? 0 : right - left + 1; }
};

Ink inkOf(const QImage& picture)
{
    Ink ink;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int frame = 2;
    for (int x = frame; x < image.width() - frame; ++x) {
        for (int y = frame; y < image.height() - frame; ++y) {
            if (qGray(image.pixel(x, y)) < 170) {
                if (ink.left < 0)
                    ink.left = x;
                ink.right = x;
                break;
            }
        }
    }
    return ink;
}

}  // namespace

class TestPracticeWindow : public PracticeTest {
    Q_OBJECT

private slots:
    // The control with this design id.
    QWidget* byId(const QString& designId) const { return m_fixture->practice.window->findChild<QWidget*>(designId); }

    void window()
    {
        QCOMPARE(m_fixture->practice.window->windowTitle(), QStringLiteral("もくぴた"));
        QCOMPARE(m_fixture->practice.window->size(), QSize(469, 223));
        QCOMPARE(m_fixture->practice.window->minimumSize(), QSize(469, 223));
        QCOMPARE(m_fixture->practice.window->maximumSize(), QSize(469, 223));
        QCOMPARE(QFontInfo(m_fixture->practice.window->font()).pixelSize(), 12);
        QCOMPARE(m_fixture->practice.window->font().family(), kPGothic);
        // Centred as a whole, give or take the frame the desktop draws round it.
        const QPoint offCentre = m_fixture->practice.window->frameGeometry().center()
                                 - m_fixture->practice.window->screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
        QCOMPARE(m_fixture->practice.panel->geometry(), QRect(0, 0, 469, 223));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");

        const auto row = [](const char* name, const char* parent, QRect geometry, const QString& text) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry << text;
        };
        row("Edit1", "Panel1", {4, 36, 57, 56}, {});
        row("Label1", "Panel1", {64, 44, 40, 40}, QStringLiteral("÷"));
        row("Edit2", "Panel1", {109, 36, 49, 56}, {});
        row("Label2", "Panel1", {164, 40, 23, 45}, QStringLiteral("="));
        row("Edit3", "Panel1", {192, 36, 61, 56}, {});
        row("Label7", "Panel1", {256, 72, 41, 16}, QStringLiteral("あまり"));
        row("Edit4", "Panel1", {300, 44, 57, 48}, {});
        row("GroupBox1", "Panel1", {368, 16, 93, 89}, QStringLiteral("学習状況"));
        row("Label3", "GroupBox1", {8, 24, 42, 12}, QStringLiteral("問題数："));
        row("Label5", "GroupBox1", {56, 24, 12, 19}, QStringLiteral("0"));
        row("Label4", "GroupBox1", {8, 52, 42, 12}, QStringLiteral("正解数："));
        row("Label6", "GroupBox1", {56, 51, 12, 19}, QStringLiteral("0"));
        row("Panel2", "Panel1", {1, 132, 467, 90}, {});
        row("Button1", "Panel2", {20, 16, 149, 25}, QStringLiteral("れんしゅう\u3000を\u3000はじめる"));
        row("Button4", "Panel2", {177, 16, 114, 25}, QStringLiteral("こたえ\u3000あわせ"));
        row("Button5", "Panel2", {300, 16, 75, 25}, QStringLiteral("ほぞん"));
        row("Button3", "Panel2", {20, 52, 149, 25}, QStringLiteral("はじめから\u3000やりなおす"));
        row("Button6", "Panel2", {300, 52, 75, 25}, QStringLiteral("いんさつ"));
        row("Button2", "Panel2", {384, 52, 75, 25}, QStringLiteral("おわる"));
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* w = byId(name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), byId(parent));
        QCOMPARE(textOf(w), text);
        QCOMPARE(w->pos(), geometry.topLeft());
        if (qobject_cast<QLabel*>(w)) {
            // A label takes at least its designed size and grows with its text.
            QVERIFY2(w->width() >= geometry.width() && w->height() >= geometry.height(), qPrintable(name));
            QVERIFY(w->width() >= w->sizeHint().width());
        } else {
            QCOMPARE(w->size(), geometry.size());
        }
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Edit1") << "Edit1" << kUIGothic << 48 << false;
        QTest::newRow("Label1") << "Label1" << kPGothic << 40 << false;
        QTest::newRow("Edit2") << "Edit2" << kUIGothic << 48 << false;
        QTest::newRow("Label2") << "Label2" << kPGothic << 45 << false;
        QTest::newRow("Edit3") << "Edit3" << kUIGothic << 48 << false;
        QTest::newRow("Label7") << "Label7" << kPGothic << 16 << false;
        QTest::newRow("Edit4") << "Edit4" << kPGothic << 40 << false;
        QTest::newRow("Label3") << "Label3" << kPGothic << 12 << false;
        QTest::newRow("Label5") << "Label5" << kGothic << 19 << true;
        QTest::newRow("Label4") << "Label4" << kPGothic << 12 << false;
        QTest::newRow("Label6") << "Label6" << kGothic << 19 << true;
        QTest::newRow("Button1") << "Button1" << kPGothic << 12 << false;
        QTest::newRow("GroupBox1") << "GroupBox1" << kPGothic << 12 << false;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QWidget* w = byId(name);
        QCOMPARE(w->font().family(), family);
        QCOMPARE(w->font().pixelSize(), pixels);
        QCOMPARE(w->font().bold(), bold);
        // The desktop's face is mapped onto an installed Japanese face.
        QVERIFY2(QFontInfo(w->font()).family().startsWith(QLatin1String("IPA")),
                 qPrintable(QFontInfo(w->font()).family()));
    }

    void colours()
    {
        QCOMPARE(m_fixture->practice.quotientEdit->palette().color(QPalette::Active, QPalette::Text),
                 QColor(0, 0, 255));
        QCOMPARE(m_fixture->practice.remainderEdit->palette().color(QPalette::Active, QPalette::Text),
                 QColor(0x80, 0, 0));
        QCOMPARE(m_fixture->practice.problemCountLabel->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(255, 0, 0));
        QCOMPARE(m_fixture->practice.rightCountLabel->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(255, 0, 0));
    }

    void settings()
    {
        const PracticeControls& f = m_fixture->practice;
        QVERIFY(!f.dividendField->isEnabled());
        QVERIFY(!f.divisorField->isEnabled());
        QVERIFY(f.quotientEdit->isEnabled());
        QVERIFY(f.remainderEdit->isEnabled());
        QCOMPARE(f.quotientEdit->maxLength(), 2);
        QCOMPARE(f.remainderEdit->maxLength(), 2);
        // Typed digits go straight in, not through the input method.
        QVERIFY(!f.quotientEdit->testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(!f.remainderEdit->testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(f.quotientEdit->inputMethodHints() & Qt::ImhLatinOnly);
        QVERIFY(f.remainderEdit->inputMethodHints() & Qt::ImhLatinOnly);
        QCOMPARE(f.buttonPanel->frameShape(), QFrame::Box);
        QCOMPARE(f.buttonPanel->frameShadow(), QFrame::Sunken);
        QCOMPARE(f.buttonPanel->frameWidth(), 2);
    }

    void typingMoreThanTwoCharacters()
    {
        QTest::keyClicks(m_fixture->practice.quotientEdit, QStringLiteral("123"));
        QCOMPARE(m_fixture->practice.quotientEdit->text(), QStringLiteral("12"));
        QTest::keyClicks(m_fixture->practice.remainderEdit, QStringLiteral("456"));
        QCOMPARE(m_fixture->practice.remainderEdit->text(), QStringLiteral("45"));
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("Edit1") << "Edit1" << QStringLiteral("わられるかず");
        QTest::newRow("Edit2") << "Edit2" << QStringLiteral("わるかず");
        QTest::newRow("Edit3") << "Edit3" << QStringLiteral("こたえ");
        QTest::newRow("Edit4") << "Edit4" << QStringLiteral("あまり");
        QTest::newRow("Label5") << "Label5" << QStringLiteral("もんだいすう");
        QTest::newRow("Label6") << "Label6" << QStringLiteral("せいかいすう");
        // A button is called by its caption.
        QTest::newRow("Button1") << "Button1" << QStringLiteral("れんしゅう\u3000を\u3000はじめる");
        QTest::newRow("Button2") << "Button2" << QStringLiteral("おわる");
        QTest::newRow("Button3") << "Button3" << QStringLiteral("はじめから\u3000やりなおす");
        QTest::newRow("Button4") << "Button4" << QStringLiteral("こたえ\u3000あわせ");
        QTest::newRow("Button5") << "Button5" << QStringLiteral("ほぞん");
        QTest::newRow("Button6") << "Button6" << QStringLiteral("いんさつ");
    }

    void accessibleNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, accessible);
        QVERIFY(!accessible.isEmpty());
        QCOMPARE(byId(name)->accessibleName(), accessible);
    }

    void startState()
    {
        const PracticeControls& f = m_fixture->practice;
        for (QLineEdit* e : {f.dividendField, f.divisorField, static_cast<QLineEdit*>(f.quotientEdit),
                             static_cast<QLineEdit*>(f.remainderEdit)})
            QVERIFY(e->text().isEmpty());
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("0"));
        QCOMPARE(f.rightCountLabel->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), f.startButton);
        QCOMPARE(m_fixture->drill().shownNumber(), 0);
        QCOMPARE(m_fixture->drill().rightCount(), 0);
    }

    void creatingTheWindowResetsTheDrill()
    {
        Drill drill;
        drill.drawNext();
        drill.drawNext();
        QCOMPARE(drill.shownNumber(), 2);
        PracticeDialogs dialogs{PrinterSource{}};
        const PracticeWindow window(drill, dialogs, [] {});
        QCOMPARE(drill.shownNumber(), 0);
        QCOMPARE(drill.rightCount(), 0);
        QVERIFY(!drill.shownProblem().has_value());
    }

    void tabOrder()
    {
        const PracticeControls& f = m_fixture->practice;
        // Edit1 and Edit2 are disabled, so they are skipped;
        // the remainder entry is reached from the quotient entry by Enter only.
        const QWidget* expected[] = {f.startButton, f.quitButton,    f.startOverButton, f.saveButton,
                                     f.checkButton, f.resultsButton, f.remainderEdit,   f.quotientEdit};
        f.quotientEdit->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.quotientEdit);
        for (const QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.remainderEdit);
    }

    void remainderEntryKeepsItsTextUnselected_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab from the last button") << false;
        QTest::newRow("Shift+Tab from the quotient entry") << true;
    }

    void remainderEntryKeepsItsTextUnselected()
    {
        QFETCH(bool, backwards);
        const PracticeControls& f = m_fixture->practice;
        f.remainderEdit->setText(QStringLiteral("3"));
        if (backwards) {
            f.quotientEdit->setFocus();
            QTest::keyClick(f.quotientEdit, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            f.resultsButton->setFocus();
            QTest::keyClick(f.resultsButton, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), f.remainderEdit);
        QVERIFY(!f.remainderEdit->hasSelectedText());
        // Typing therefore adds to the text instead of replacing it.
        QTest::keyClick(f.remainderEdit, '1');
        QCOMPARE(f.remainderEdit->text(), QStringLiteral("31"));
    }

    void quotientEntrySelectsItsTextOnEntry_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        // Any way in but a click selects the old text, so the digit replaces it.
        QTest::newRow("focus set by the program") << "program"
                                                  << "7";
        QTest::newRow("Shift+Tab from the start button") << "backtab"
                                                         << "7";
        QTest::newRow("Tab from the remainder entry") << "tab"
                                                      << "7";
        // A click puts the cursor where it lands: before the digit here.
        QTest::newRow("click at the left edge") << "click"
                                                << "75";
    }

    void quotientEntrySelectsItsTextOnEntry()
    {
        QFETCH(QString, how);
        QFETCH(QString, typed);
        const PracticeControls& f = m_fixture->practice;
        f.quotientEdit->setText(QStringLiteral("5"));
        if (how == QLatin1String("program")) {
            f.startButton->setFocus();
            f.quotientEdit->setFocus();
        } else if (how == QLatin1String("backtab")) {
            f.startButton->setFocus();
            QTest::keyClick(f.startButton, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (how == QLatin1String("tab")) {
            f.remainderEdit->setFocus();
            QTest::keyClick(f.remainderEdit, Qt::Key_Tab);
        } else {
            f.startButton->setFocus();
            QTest::mouseClick(f.quotientEdit, Qt::LeftButton, {}, QPoint(1, f.quotientEdit->height() / 2));
        }
        QCOMPARE(QApplication::focusWidget(), f.quotientEdit);
        QTest::keyClick(f.quotientEdit, '7');
        QCOMPARE(f.quotientEdit->text(), typed);
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("keypad Enter") << Qt::Key_Enter;
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(Qt::Key, key);
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(m_fixture->drill().shownNumber(), 1);
        QCOMPARE(m_fixture->practice.dividendField->text(), QString::number(m_fixture->shown().dividend));
        QCOMPARE(QApplication::focusWidget(), m_fixture->practice.quotientEdit);
    }

    void startShowsTheFirstProblem()
    {
        const PracticeControls& f = m_fixture->practice;
        QTest::mouseClick(f.startButton, Qt::LeftButton);
        QCOMPARE(m_fixture->drill().shownNumber(), 1);
        QCOMPARE(f.dividendField->text(), QString::number(m_fixture->shown().dividend));
        QCOMPARE(f.divisorField->text(), QString::number(m_fixture->shown().divisor));
        QCOMPARE(f.problemCountLabel->text(), QStringLiteral("1"));
        QCOMPARE(f.rightCountLabel->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), f.quotientEdit);
        QVERIFY(m_fixture->dialogs.seen.empty());
    }

    void bigNumbersShowWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("two-digit dividend") << "Edit1"
                                            << "88";
        QTest::newRow("divisor") << "Edit2"
                                 << "8";
        QTest::newRow("two-digit quotient typed") << "Edit3"
                                                  << "88";
        QTest::newRow("two-digit remainder typed") << "Edit4"
                                                   << "88";
    }

    void bigNumbersShowWhole()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto* edit = qobject_cast<QLineEdit*>(byId(name));
        if (edit->isEnabled()) {
            edit->setFocus();
            QTest::keyClicks(edit, text);  // leaves the cursor after the number
            edit->clearFocus();            // and the cursor itself out of the picture
        } else {
            edit->setText(text);
        }
        QCOMPARE(edit->text(), text);
        // The same field, far wider, in the face the number is shown in (a
        // field takes its face when it first shows something), shows the
        // number whole for comparison.
        QLineEdit wide;
        wide.setFont(edit->font());
        wide.setPalette(edit->palette());
        wide.setEnabled(edit->isEnabled());
        wide.setFixedSize(400, edit->height());
        wide.setText(text);
        wide.show();
        const Ink shown = inkOf(edit->grab().toImage());
        const Ink whole = inkOf(wide.grab().toImage());
        QVERIFY(whole.width() > 10);
        QCOMPARE(shown.width(), whole.width());
        QVERIFY2(shown.left >= 2, "touches the left frame");
        QVERIFY2(shown.right <= edit->width() - 3, "touches the right frame");
    }
};

QTEST_MAIN(TestPracticeWindow)
#include "tst_practice_window.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the start-up benchmark: a plain Qt Widgets window with the
// kinds of controls the practice window has (line edits, labels, a group box,
// two frames, six push buttons), set up in the same
// faces and sizes as the drill's windows (the same substitutions onto the IPA
// faces, from the drill's own font code) and with Japanese captions of the
// same lengths as the practice window's, and nothing else: no drill, no
// dialogs, no pictures, no translations. What the drill takes beyond this
// window is what the drill itself adds.
#include "desktop/Fonts.h"
#include "ui/FirstPaint.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace mokupita {

namespace {

QLabel* addLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    return label;
}

QLineEdit* addEdit(QWidget* parent, const QRect& geometry, const QFont& font, bool enabled)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setFont(font);
    edit->setEnabled(enabled);
    return edit;
}

}  // namespace

}  // namespace mokupita

using namespace mokupita;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    QApplication::setFont(pixelFont(kPGothic, 12));

    QWidget window;
    window.setWindowTitle(QStringLiteral("まどだけ"));
    window.setFont(pixelFont(kPGothic, 12));
    window.setFixedSize(469, 223);

    auto* top = new QFrame(&window);
    top->setFrameStyle(QFrame::Panel | QFrame::Raised);
    top->setGeometry(0, 0, 469, 223);

    // The two numbers of the problem are shown only, the two answers typed.
    const QFont numberFont = pixelFont(kUIGothic, 48);
    addEdit(top, {4, 36, 57, 56}, numberFont, false);
    addLabel(top, QStringLiteral("÷"), {64, 44, 40, 40}, pixelFont(kPGothic, 40));
    addEdit(top, {109, 36, 49, 56}, numberFont, false);
    addLabel(top, QStringLiteral("="), {164, 40, 23, 45}, pixelFont(kPGothic, 45));
    addEdit(top, {192, 36, 61, 56}, numberFont, true);
    addLabel(top, QStringLiteral("のこり"), {256, 72, 41, 16}, pixelFont(kPGothic, 16));
    addEdit(top, {300, 44, 57, 48}, pixelFont(kPGothic, 40), true);

    auto* group = new QGroupBox(QStringLiteral("練習記録"), top);
    group->setGeometry(368, 16, 93, 89);
    const QFont tallyFont = pixelFont(kGothic, 19, true);
    addLabel(group, QStringLiteral("出題数："), {8, 24, 42, 12}, window.font());
    addLabel(group, QStringLiteral("0"), {56, 24, 12, 19}, tallyFont);
    addLabel(group, QStringLiteral("正答数："), {8, 52, 42, 12}, window.font());
    addLabel(group, QStringLiteral("0"), {56, 51, 12, 19}, tallyFont);

    auto* bottom = new QFrame(top);
    bottom->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bottom->setGeometry(1, 132, 467, 90);
    // Each caption as long as the practice window's button in its place.
    const struct {
        const char16_t* caption;
        QRect geometry;
    } buttons[] = {
        {u"けいさん　を　はじめよう", {20, 16, 149, 25}},
        {u"まるを　つける", {177, 16, 114, 25}},
        {u"しまう", {300, 16, 75, 25}},
        {u"いちから　やりなおそう", {20, 52, 149, 25}},
        {u"すりだす", {300, 52, 75, 25}},
        {u"やめる", {384, 52, 75, 25}},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf16(b.caption), bottom);
        button->setGeometry(b.geometry);
        button->setAutoDefault(true);
    }

    // Nothing to do after the first picture: the call only marks where it is
    // done, as in the drill, for the instruction count of the benchmark.
    runAfterFirstPaint(window, [] {});
    window.show();
    return app.exec();
}

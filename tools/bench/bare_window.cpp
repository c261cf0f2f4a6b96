// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the start-up benchmark: a plain Qt Widgets window with the
// kinds of controls the practice window has (line edits, labels, a group box,
// a hidden plain text edit, two frames, six push buttons) and nothing else:
// no drill, no dialogs, no pictures, no font set-up.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("bench bare window"));
    window.setFixedSize(469, 223);

    auto* top = new QFrame(&window);
    top->setFrameStyle(QFrame::Panel | QFrame::Raised);
    top->setGeometry(0, 0, 469, 223);

    const int editX[] = {4, 109, 192, 300};
    for (int x : editX)
        (new QLineEdit(top))->setGeometry(x, 36, 57, 56);
    (new QLabel(QStringLiteral("/"), top))->setGeometry(64, 44, 40, 40);
    (new QLabel(QStringLiteral("="), top))->setGeometry(164, 40, 23, 45);
    (new QLabel(QStringLiteral("r"), top))->setGeometry(256, 72, 41, 16);

    auto* group = new QGroupBox(QStringLiteral("Tally"), top);
    group->setGeometry(368, 16, 93, 89);
    (new QLabel(QStringLiteral("Asked:"), group))->setGeometry(8, 24, 42, 12);
    (new QLabel(QStringLiteral("0"), group))->setGeometry(56, 24, 12, 19);
    (new QLabel(QStringLiteral("Right:"), group))->setGeometry(8, 52, 42, 12);
    (new QLabel(QStringLiteral("0"), group))->setGeometry(56, 51, 12, 19);

    auto* hidden = new QPlainTextEdit(top);
    hidden->setGeometry(32, 92, 49, 41);
    hidden->hide();

    auto* bottom = new QFrame(top);
    bottom->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bottom->setGeometry(1, 132, 467, 90);
    const struct {
        const char* caption;
        QRect geometry;
    } buttons[] = {
        {"Start", {20, 16, 149, 25}}, {"Check", {177, 16, 114, 25}}, {"Save", {300, 16, 75, 25}},
        {"Again", {20, 52, 149, 25}}, {"Print", {300, 52, 75, 25}},  {"Quit", {384, 52, 75, 25}},
    };
    for (const auto& b : buttons)
        (new QPushButton(QString::fromLatin1(b.caption), bottom))->setGeometry(b.geometry);

    window.show();
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the class program's start-up: a plain Qt Widgets window
// laid out as the class window is (three buttons and a label above; below
// them three captioned combo boxes and a label; a table view with the class
// table's headers and a hidden captioned list view beside a label and two
// small item tables, a splitter between them), in the drill's faces and
// sizes, with captions of the same lengths, and nothing else: no chart (a
// plain frame stands in its place), no folder read, no translations. What
// mokupita-class takes beyond this window is what the program itself adds.
#include "desktop/Fonts.h"
#include "ui/FirstPaint.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace mokupita {

namespace {

QLabel* captionFor(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QComboBox* chooser(const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(items);
    return box;
}

QTableWidget* itemTable(const QStringList& headers, QWidget* parent)
{
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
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
    window.setWindowTitle(QStringLiteral("まどだけ　ひょうだけの窓"));

    auto* buttons = new QHBoxLayout;
    for (const char16_t* caption : {u"フォルダーを開く(&O)…", u"印刷(&P)…", u"一覧を保存(&S)…"})
        buttons->addWidget(new QPushButton(QString::fromUtf16(caption), &window));
    buttons->addWidget(new QLabel(QStringLiteral("フォルダー：　/tmp/まどだけ"), &window), 1);
    auto* progress = new QProgressBar(&window);
    progress->hide();
    buttons->addWidget(progress);

    // The lesson, the view and the order, each with its caption, and the
    // count of pupils, as an empty class shows them.
    const QStringList headers{QStringLiteral("名前"),      QStringLiteral("回数"),   QStringLiteral("問題数"),
                              QStringLiteral("正解数"),    QStringLiteral("正答率"), QStringLiteral("最後の保存"),
                              QStringLiteral("前回との差")};
    QStringList orders;
    for (const QString& header : headers)
        orders << header + QStringLiteral("（上へ）") << header + QStringLiteral("（下へ）");
    auto* lesson = chooser({QStringLiteral("ぜんぶの日")}, &window);
    auto* view = chooser({QStringLiteral("一人ずつ"), QStringLiteral("回ずつ")}, &window);
    auto* order = chooser(orders, &window);
    auto* choosers = new QHBoxLayout;
    choosers->addWidget(captionFor(QStringLiteral("学習日(&L)："), lesson, &window));
    choosers->addWidget(lesson);
    choosers->addWidget(captionFor(QStringLiteral("見方(&V)："), view, &window));
    choosers->addWidget(view);
    choosers->addWidget(captionFor(QStringLiteral("並べる順(&R)："), order, &window));
    choosers->addWidget(order);
    choosers->addWidget(new QLabel(QStringLiteral("児童 0人"), &window), 1);

    QStandardItemModel model(0, static_cast<int>(headers.size()));
    model.setHorizontalHeaderLabels(headers);
    auto* left = new QWidget(&window);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(QStringLiteral("児童ごとの記録(&T)"), left));
    auto* table = new QTableView(left);
    table->setModel(&model);
    table->setSortingEnabled(true);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    leftLayout->addWidget(table, 1);
    // Who has not saved: shown for a lesson only, so hidden at the start.
    QStringListModel names;
    auto* missing = new QListView(left);
    missing->setModel(&names);
    missing->setFlow(QListView::LeftToRight);
    missing->setWrapping(true);
    missing->setMaximumHeight(60);
    auto* missingCaption = captionFor(QStringLiteral("保存していない児童(&N)"), missing, left);
    leftLayout->addWidget(missingCaption);
    leftLayout->addWidget(missing);
    missingCaption->hide();
    missing->hide();

    auto* right = new QWidget(&window);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* chartPlace = new QFrame(right);
    chartPlace->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    rightLayout->addWidget(chartPlace, 3);
    rightLayout->addWidget(new QLabel(QStringLiteral("間違いの多い問題(&M)"), right));
    auto* rule = new QLabel(QStringLiteral("5 回以上出た問題を、間違えた割合の高い順に並べてあります。"), right);
    rule->setWordWrap(true);
    rightLayout->addWidget(rule);
    rightLayout->addWidget(itemTable({QStringLiteral("問題"), QStringLiteral("間違えた割合(%)"),
                                      QStringLiteral("出た回数"), QStringLiteral("間違えた回数"),
                                      QStringLiteral("間違えた児童"), QStringLiteral("正しい答え"),
                                      QStringLiteral("児童の名前")},
                                     right),
                           2);

    auto* split = new QSplitter(Qt::Horizontal, &window);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* refused = itemTable({QStringLiteral("ファイル"), QStringLiteral("理由")}, &window);
    refused->setMaximumHeight(120);

    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(buttons);
    layout->addLayout(choosers);
    layout->addWidget(split, 1);
    layout->addWidget(new QLabel(QStringLiteral("読めなかったファイル(&F)"), &window));
    layout->addWidget(refused);
    window.resize(1000, 640);

    // Marks where the first picture is done, as in the other bare window.
    runAfterFirstPaint(window, [] {});
    window.show();
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the class program's start-up: a plain Qt Widgets window
// laid out as the class window is (three buttons, a captioned combo box and a
// label above, a table view with the class table's headers beside two small
// item tables, a splitter between them), in the drill's faces and sizes,
// with captions of the same lengths, and nothing else: no chart (a plain
// frame stands in its place), no folder read, no translations. What
// mokupita-class takes beyond this window is what the program itself adds.
#include "desktop/Fonts.h"
#include "ui/FirstPaint.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace mokupita {

namespace {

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
    auto* order = new QComboBox(&window);
    for (const char16_t* header : {u"名前", u"保存日時", u"問題数", u"正解数", u"正答率"}) {
        order->addItem(QString::fromUtf16(header) + QStringLiteral("（上へ）"));
        order->addItem(QString::fromUtf16(header) + QStringLiteral("（下へ）"));
    }
    auto* orderCaption = new QLabel(QStringLiteral("並べる順(&R)："), &window);
    orderCaption->setBuddy(order);
    buttons->addWidget(orderCaption);
    buttons->addWidget(order);
    buttons->addWidget(new QLabel(QStringLiteral("フォルダー：　/tmp/まどだけ"), &window), 1);
    auto* progress = new QProgressBar(&window);
    progress->hide();
    buttons->addWidget(progress);

    QStandardItemModel model(0, 5);
    model.setHorizontalHeaderLabels({QStringLiteral("名前"), QStringLiteral("保存日時"), QStringLiteral("問題数"),
                                     QStringLiteral("正解数"), QStringLiteral("正答率")});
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
    leftLayout->addWidget(table);

    auto* right = new QWidget(&window);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* chartPlace = new QFrame(right);
    chartPlace->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    rightLayout->addWidget(chartPlace, 3);
    rightLayout->addWidget(new QLabel(QStringLiteral("間違いの多い問題(&M)"), right));
    rightLayout->addWidget(
        itemTable({QStringLiteral("問題"), QStringLiteral("間違えた児童"), QStringLiteral("正しい答え")}, right), 2);

    auto* split = new QSplitter(Qt::Horizontal, &window);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* refused = itemTable({QStringLiteral("ファイル"), QStringLiteral("理由")}, &window);
    refused->setMaximumHeight(120);

    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);
    layout->addWidget(new QLabel(QStringLiteral("読めなかったファイル(&F)"), &window));
    layout->addWidget(refused);
    window.resize(1000, 640);

    // Marks where the first picture is done, as in the other bare window.
    runAfterFirstPaint(window, [] {});
    window.show();
    return app.exec();
}

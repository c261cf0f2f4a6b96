// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintPreview.h"

#include "ScreenFit.h"
#include "TeacherWords.h"

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QVBoxLayout>

#include <utility>

namespace mokupita {

namespace {

// A step of the zoom buttons: four steps double the size.
constexpr qreal kZoomStep = 1.1892;

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    // Read without its access key, which a screen reader gives by itself.
    made->setAccessibleName(QString(caption).remove(QRegularExpression(QStringLiteral("\\(&.\\)"))));
    return made;
}

void onKeys(QWidget* window, const QList<QKeySequence>& keys, const std::function<void()>& act)
{
    for (const QKeySequence& key : keys)
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, window, act);
}

}  // namespace

PrintPreview::PrintPreview(QPrinter& printer, Paint paint, const QString& title, QWidget* parent)
    : QDialog(parent),
      m_printer(printer),
      m_paint(std::move(paint)),
      m_pages(new QPrintPreviewWidget(&printer, this)),
      m_zoomIn(button(TeacherWords::kZoomInCaption, "zoomInButton", this)),
      m_zoomOut(button(TeacherWords::kZoomOutCaption, "zoomOutButton", this)),
      m_wholePage(button(TeacherWords::kWholePageCaption, "wholePageButton", this)),
      m_print(button(TeacherWords::kPreviewPrintCaption, "printButton", this)),
      m_close(button(TeacherWords::kCloseButtonCaption, "closeButton", this))
{
    setObjectName(QStringLiteral("printPreview"));
    setWindowTitle(title);

    m_pages->setObjectName(QStringLiteral("previewPages"));
    m_pages->setAccessibleName(TeacherWords::kPreviewReadAs);
    connect(m_pages, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) { m_paint(*target); });
    // The pages take the keyboard too: the arrows and Page Up and Down move
    // over them. The view inside is the widget's own, and keeps no focus of
    // its own otherwise.
    m_pages->setFocusPolicy(Qt::StrongFocus);
    for (QAbstractScrollArea* view : m_pages->findChildren<QAbstractScrollArea*>()) {
        view->setFocusPolicy(Qt::StrongFocus);
        view->setAccessibleName(TeacherWords::kPreviewReadAs);
        view->viewport()->setAccessibleName(TeacherWords::kPreviewReadAs);
        m_pages->setFocusProxy(view);
    }
    m_pages->fitInView();

    connect(m_zoomIn, &QPushButton::clicked, m_pages, [this] { m_pages->zoomIn(kZoomStep); });
    connect(m_zoomOut, &QPushButton::clicked, m_pages, [this] { m_pages->zoomOut(kZoomStep); });
    connect(m_wholePage, &QPushButton::clicked, m_pages, &QPrintPreviewWidget::fitInView);
    connect(m_print, &QPushButton::clicked, this, &PrintPreview::print);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    onKeys(this, {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { m_zoomIn->click(); });
    onKeys(this, {QKeySequence::ZoomOut}, [this] { m_zoomOut->click(); });
    onKeys(this, {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { m_wholePage->click(); });
    onKeys(this, {QKeySequence::Print}, [this] { m_print->click(); });

    // Enter prints from wherever the keyboard is, but on another button.
    m_print->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_zoomIn);
    buttons->addWidget(m_zoomOut);
    buttons->addWidget(m_wholePage);
    buttons->addStretch(1);
    buttons->addWidget(m_print);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    setTabOrder(m_pages, m_zoomIn);
    setTabOrder(m_zoomIn, m_zoomOut);
    setTabOrder(m_zoomOut, m_wholePage);
    setTabOrder(m_wholePage, m_print);
    setTabOrder(m_print, m_close);
    // The keyboard starts where the teacher most likely goes: printing.
    m_print->setFocus();
    resizeWithinScreen(*this, QSize(720, 860));
}

PrintPreview::~PrintPreview() = default;

void PrintPreview::print()
{
    // The print dialog first, where the teacher chooses the printer, the
    // copies and the pages. Cancelled, the preview stays.
    QPrintDialog dialog(&m_printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_pages->print();
    accept();
}

bool previewAndPrint(QWidget* parent, const QString& title, QPrinter& printer, PrintPreview::Paint paint)
{
    PrintPreview preview(printer, std::move(paint), title, parent);
    return preview.exec() == QDialog::Accepted;
}

}  // namespace mokupita

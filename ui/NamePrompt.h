// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pupil's name, asked for before the results report is laid out: a
// one-line input box whose initial text is offered selected, so that typing
// replaces it and Enter keeps it.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class NamePromptDialog : public QDialog {
    Q_OBJECT
public:
    NamePromptDialog(QWidget* parent, const QString& initial);

    QLabel* Prompt = nullptr;
    QLineEdit* Edit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void PlaceOnDesktop();
};

// Shows the input box modally. OK (or Enter) gives the text as edited;
// キャンセル, Esc and the close box give `initial` back unchanged.
QString AskPupilName(QWidget* parent, const QString& initial);

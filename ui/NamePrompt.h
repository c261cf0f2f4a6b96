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

class NamePrompt : public QDialog {
    Q_OBJECT
public:
    NamePrompt(QWidget* parent, const QString& initial);

    // The name as it stands in the entry.
    QString Name() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceOnDesktop();

    // Each control is named after its member, for the tests.
    QLabel* promptLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    bool offeredSelected = false;
};

// Shows the input box modally. OK (or Enter) gives the text as edited;
// キャンセル, Esc and the close box give `initial` back unchanged.
QString AskPupilName(QWidget* parent, const QString& initial);

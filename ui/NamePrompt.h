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

namespace mokupita {

class NamePrompt : public QDialog {
    Q_OBJECT
public:
    NamePrompt(QWidget* parent, const QString& initial);

    // The name as it stands in the entry.
    QString name() const;

    // Closes the box as QDialog does, after telling what it gives.
    void done(int result) override;

signals:
    // The name the box gives (as askPupilName returns it), told while the box
    // is still open: a window opened from here comes up before the box goes,
    // so that the window under the box is not activated in between.
    void chosen(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeOnDesktop();

    // Each control's objectName is its member's name without m_, for the
    // tests.
    QLabel* m_promptLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QString m_initial;
    bool m_offeredSelected = false;
};

// Shows the input box modally. OK (or Enter) gives the text as edited;
// キャンセル, Esc and the close box give `initial` back unchanged.
QString askPupilName(QWidget* parent, const QString& initial);

}  // namespace mokupita

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save dialog of the results file. Unlike Qt's plain file dialog it takes
// a name only in a folder that exists, and says so in the dialog otherwise;
// and キャンセル leaves it offering what it offered before.
#include <QFileDialog>
#include <QString>

class QLineEdit;

namespace mokupita {

class SaveDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit SaveDialog(QWidget* parent = nullptr);

    void accept() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLineEdit* nameEdit() const;

    // What the dialog offers when it opens: the folder it was built in and no
    // name, then the last name chosen with OK.
    QString m_offeredFolder;
    QString m_offeredName;
};

}  // namespace mokupita

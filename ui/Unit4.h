#pragma once
// The wrong-answer dialog: a blue cross, the correct answer and an OK button.
#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;
class QString;
class QWidget;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // Writes the answer line; it stays until the next one is written.
    void SetAnswerLine(const QString& line);

    QWidget* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    // QDialog takes Esc for Cancel; this dialog has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CentreOnDesktop();
};

extern TForm4* Form4;

#pragma once
// The right-answer dialog: a red ring and an OK button.
#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void BitBtn1Click();

protected:
    // QDialog takes Esc for Cancel; this dialog has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CentreOnDesktop();
};

extern TForm3* Form3;

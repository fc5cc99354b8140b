#pragma once

#include <QDialog>

class QLabel;

// The About box; its credit line is rebuilt every time it opens.
class TFormAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFormAbout(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();

    QLabel* staticText4_ = nullptr;
};

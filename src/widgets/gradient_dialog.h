#pragma once
#include <QDialog>

// A dialog whose background is the banded blue gradient of VisibleGradientBands:
// band i in RGB(red, green, 255 - i). Child widgets without a background of
// their own (labels) show the bands through.
class GradientDialog : public QDialog {
    Q_OBJECT
public:
    GradientDialog(int red, int green, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_red;
    int m_green;
};

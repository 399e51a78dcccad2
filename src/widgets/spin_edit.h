#pragma once
#include <QSpinBox>

// An integer field with up and down buttons that, unlike a plain QSpinBox,
// lets any text be typed and puts it right when the field is left, stepped or
// read through interpretText(): a number outside the range becomes the nearer
// limit (7 in 1..3 becomes 3), a text that is not an integer becomes the minimum.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

#pragma once
#include <QColor>
#include <QWidget>

// A label drawn three times: a shadow one pixel up and left, a highlight one
// pixel down and right, and the text itself on top, which makes it look cut
// into the surface behind it. It paints no background.
class ShadowLabel : public QWidget {
    Q_OBJECT
public:
    ShadowLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setColours(const QColor& text, const QColor& shadow, const QColor& highlight);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_textColour;
    QColor m_shadow;
    QColor m_highlight;
};

#pragma once

// A layout (or widget) that keeps the height-for-width of what it holds to
// itself: those around it see only its minimum and preferred sizes.
//
// A label that wraps its text gives its layout a height for width, and Qt
// hands that on up through every enclosing layout, where it means the
// *preferred* height at that width. A scroll area whose widget's layout has
// one lays the widget out at that height and scrolls, even when the window
// holds the widget's minimum. As the layout of a scroll area's widget it
// lets the area fit the widget to the view down to its minimum size:
//     auto* row = new WithoutHeightForWidth<QHBoxLayout>(content);
// Inside, the layouts still give a wrapping label the lines it needs.
template <typename LayoutOrWidget>
class WithoutHeightForWidth : public LayoutOrWidget {
public:
    using LayoutOrWidget::LayoutOrWidget;

    bool hasHeightForWidth() const override { return false; }
};

#pragma once

// A grid model whose store carries the widths of its columns in pixels (a rate
// table's file keeps them, and so does a TextGrid): GridView lays its columns
// out by them. A width of 0 leaves the column as the view has it.
class CarriedColumnWidths {
public:
    virtual ~CarriedColumnWidths() = default;
    virtual int carriedColumnWidth(int column) const = 0;
};

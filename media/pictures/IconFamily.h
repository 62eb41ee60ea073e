#pragma once

// Named icons cut from one bitmap, laid out in a row ("ipHorizontal", the default), a column
// ("ipVertical") or rows that wrap at the bitmap's right edge ("ipMatrix").
//
// Definition node (a child of a picture set, or a blueprint's "Icons"):
//   value 0      the layout; a number when it is no layout keyword and the only value: the cell
//                width of a row
//   value 1      row or column with exactly two values: the cell width (row) or height (column);
//                matrix: the cell width
//   value 2      matrix: the cell height
//   .Bitmap      the picture (its type names the reader, its value 0 the file, else the file is
//                the family's name with the reader's extension)
//   children     one cell each, in order: the child's name is the icon's; a child named "Null"
//                leaves its cell empty. One value: the cell's width (row, matrix) or height
//                (column); two values: its width and height.
// A row without a cell width divides the bitmap's width by the number of cells, and its cells are
// the bitmap's height; a column likewise.
//
// Cell sizes and positions are in the bitmap's design units: they are scaled by the cutting ratio,
// the bitmap's own scale times the graphics manager's picture ratio, so that the icons land on the
// bitmap as it is loaded. A family whose bitmap cannot be made has no icons. Cells are not checked
// against the bitmap: an icon may reach past it.
//
// The family's and icons' names point into the node unless CopyNames made them the family's own.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/geometry/Size.h"
#include "foundation/text/StringList.h"
#include "media/pictures/Icon.h"

class Bitmap;
class Directory;
class Node;

class IconFamily
{
public:
    IconFamily(const Node& node, Directory* folder);
    ~IconFamily();

    IconFamily(const IconFamily&) = delete;
    IconFamily& operator=(const IconFamily&) = delete;

    const char* Name() const { return name; }
    // As Picture::IsNamed.
    bool IsNamed(const char* text) const;
    Bitmap* Source() const { return bitmap; }
    const Size& CellSize() const { return cellSize; }
    const ObjectList<Icon>& Icons() const { return icons; }
    Icon* FirstIcon() const { return IconAt(0); }
    // Null at or past the count.
    Icon* IconAt(u16 index) const;
    // The first icon of the name, in order; null when none.
    Icon* FindIcon(const char* iconName) const;

    // Makes the family's and the icons' names copies of their own, for a family whose node is
    // released after it is built.
    void CopyNames();

private:
    const char* name;
    Bitmap* bitmap = nullptr;
    Size cellSize;
    ObjectList<Icon> icons;
    StringList ownNames;
};

/*
 * Builds an icon family from its definition node. The constructor reads the layout keyword and the
 * optional cell size, then makes the bitmap from the "Bitmap" property. It walks the children,
 * cutting one Icon per child at a running position kept in design units, and scales each rectangle
 * by the cutting ratio onto the bitmap as loaded. The family owns the bitmap and the icons, which
 * hold raw pointers to it. CopyNames moves every name into the family's own string list.
 */
#include "media/pictures/IconFamily.h"

#include "foundation/datatree/Node.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/geometry/Rect.h"
#include "foundation/text/String.h"
#include "media/graphics/Drawables.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"

#include <cstring>

namespace
{
enum class Layout
{
    Horizontal,
    Vertical,
    Matrix,
};

bool IsText(const char* text, const char* keyword)
{
    return text && std::strcmp(text, keyword) == 0;
}
} // namespace

IconFamily::IconFamily(const Node& node, Directory* folder) : name(node.GetName())
{
    const char* first = node.GetText(0);
    Layout layout = Layout::Horizontal;
    // Stays true when value 0 is a layout keyword or absent; any other value 0 is taken as a
    // number.
    bool keyword = true;
    if (IsText(first, "ipVertical"))
        layout = Layout::Vertical;
    else if (IsText(first, "ipMatrix"))
        layout = Layout::Matrix;
    else if (first && !IsText(first, "ipHorizontal"))
        keyword = false;
    // The count-or-size value of a row or column.
    i16 given = 0;
    // A lone non-keyword value is a row's cell width, since the layout stays Horizontal. A row or
    // column with exactly two values takes value 1. A matrix reads values 1 and 2 below.
    if (!keyword && node.ValueCount() == 1)
        given = node.GetShort(0, 0);
    else if (layout != Layout::Matrix && node.ValueCount() == 2)
        given = node.GetShort(1, 0);

    const Node* bitmapNode = node.FindProperty("Bitmap");
    bitmap = bitmapNode ? CreatePicture(*bitmapNode, folder, name) : nullptr;
    if (!bitmap)
        return;
    // The bitmap shares the family's name pointer, which CopyNames later replaces for both.
    bitmap->SetName(name);

    // Positions and sizes stay in design units and only each finished rectangle is scaled, so
    // rounding does not build up from cell to cell.
    Ratio cutting = bitmap->ScaleRef();
    if (GraphicsManager* manager = GraphicsManager::Current())
        cutting.Multiply(manager->PictureRatio());
    const i16 designWidth = cutting.Unscale(bitmap->Width());
    const i16 designHeight = cutting.Unscale(bitmap->Height());
    const u16 cells = node.ChildCount();

    Size cell;
    switch (layout)
    {
    case Layout::Horizontal:
        // Example: 4 children and a design width of 100 give cells 25 wide and as tall as the
        // bitmap. With no children the cell is 0 x 0.
        cell.Set(given > 0 ? given : cells > 0 ? i16(designWidth / cells) : 0, cells > 0 ? designHeight : 0);
        break;
    case Layout::Vertical:
        cell.Set(cells > 0 ? designWidth : 0, given > 0 ? given : cells > 0 ? i16(designHeight / cells) : 0);
        break;
    case Layout::Matrix:
        cell.Set(node.GetShort(1, 0), node.GetShort(2, 0));
        break;
    }

    Point position;
    for (u16 i = 0; i < cells; ++i)
    {
        const Node* child = node.Child(i);
        Size size = cell;
        // One value replaces only the side along the layout, and the other side comes from the
        // default cell.
        if (child->ValueCount() == 1)
        {
            if (layout == Layout::Vertical)
                size.height = child->GetShort(0, 0);
            else
                size.width = child->GetShort(0, 0);
        }
        else if (child->ValueCount() >= 2)
            size.Set(child->GetShort(0, 0), child->GetShort(1, 0));
        // A "Null" child makes no icon, but the position still advances by its size.
        if (!child->IsName("Null"))
        {
            Rect rect(position, size);
            rect.Scale(cutting);
            Icon* icon = new Icon(child->GetName(), bitmap, rect);
            // An icon the list does not take is deleted here, so every icon left is owned by the
            // list.
            if (!icons.Append(icon))
                delete icon;
        }
        switch (layout)
        {
        case Layout::Horizontal:
            position.x = i16(position.x + size.width);
            break;
        case Layout::Vertical:
            position.y = i16(position.y + size.height);
            break;
        case Layout::Matrix:
            position.x = i16(position.x + size.width);
            // Wraps once the next cell's scaled left edge reaches the bitmap's width. The new row
            // starts at x 0, lowered by this cell's height.
            if (cutting.Scale(position.x) >= bitmap->Width())
                position.Set(0, i16(position.y + size.height));
            break;
        }
    }
    // The reported cell size is the default cell scaled as the icons are, not any child's own
    // size.
    cell.Scale(cutting);
    cellSize = cell;
}

IconFamily::~IconFamily()
{
    icons.DeleteAll();
    // The icons go first, since each points to the bitmap.
    delete bitmap;
}

bool IconFamily::IsNamed(const char* text) const
{
    if (name == text)
        return true;
    if (!name || !text)
        return false;
    return std::strcmp(name, text) == 0;
}

Icon* IconFamily::IconAt(u16 index) const
{
    return index < icons.Count() ? icons.At(index) : nullptr;
}

Icon* IconFamily::FindIcon(const char* iconName) const
{
    for (Icon* icon : icons)
        if (icon->IsNamed(iconName))
            return icon;
    return nullptr;
}

void IconFamily::CopyNames()
{
    auto own = [this](const char* text) -> const char*
    {
        // A null name, or one the list does not add, stays null. Every other name gets a copy that
        // lives as long as the family.
        const String* copy = text ? ownNames.Add(text) : nullptr;
        return copy ? copy->CStr() : nullptr;
    };
    name = own(name);
    if (bitmap)
        bitmap->SetName(name);
    for (Icon* icon : icons)
        icon->SetName(own(icon->Name()));
}

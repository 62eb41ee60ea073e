/*
 * Collects a set's pictures, icon families and fonts as PNG bytes that are encoded when each item
 * is added, in the order of adding. That one list then drives the record text from Entry, the
 * files from WriteFiles, the byte totals and the contact sheet. A failed encode shows only later,
 * as empty bytes that WriteFiles reports. A family is stitched into one horizontal strip, and its
 * item keeps each icon's name, cell size and left offset for Entry and the label layout to read
 * back.
 */
#include "tools/artgen/PictureSet.h"

#include "tools/artgen/FontStrip.h"
#include "tools/artgen/Typeface.h"

#include <algorithm>
#include <set>

PictureSet::PictureSet(std::string setName, std::string setFolder)
    : name(std::move(setName)), folder(std::move(setFolder))
{
}

void PictureSet::AddPicture(const std::string& pictureName, const Image& image, PngForm form, bool dither)
{
    // The fields are set by position in Item's order: kind, name, file, fontType (empty here),
    // form, bytes, width, height, icons, offsets, leading.
    Item item{Item::Picture,
              pictureName,
              pictureName + ".png",
              "",
              form,
              EncodePng(image, form, dither),
              image.Width(),
              image.Height(),
              {},
              {},
              0};
    items.push_back(std::move(item));
}

void PictureSet::AddFamily(const std::string& familyName, const std::vector<NamedImage>& icons, PngForm form)
{
    // The strip is as wide as all icons together and as high as the highest one; icons of 16x16
    // and 24x20 give a 40x20 strip.
    int width = 0, height = 0;
    for (const NamedImage& icon : icons)
    {
        width += icon.image.Width();
        height = std::max(height, icon.image.Height());
    }
    Image strip(width, height);
    Item item{Item::Family, familyName, familyName + ".png", "", form, {}, width, height, {}, {}, 0};
    int x = 0;
    for (const NamedImage& icon : icons)
    {
        strip.Draw(icon.image, x, 0);
        item.offsets.push_back(x);
        // Only a blank image of the icon's size is kept, because Entry and PlaceIconLabels read
        // nothing but the name, width and height.
        item.icons.push_back({icon.name, Image(icon.image.Width(), icon.image.Height())});
        x += icon.image.Width();
    }
    item.bytes = EncodePng(strip, form);
    items.push_back(std::move(item));
}

void PictureSet::AddFont(const std::string& fontName, const std::string& type, const Image& strip,
                         int leading)
{
    // Font strips are always encoded as RGBA, whatever forms the set's other items use.
    Item item{Item::Font,
              fontName,
              fontName + ".png",
              type,
              PngForm::Rgba,
              EncodePng(strip, PngForm::Rgba),
              strip.Width(),
              strip.Height(),
              {},
              {},
              leading};
    items.push_back(std::move(item));
}

namespace
{

const char* FormName(PngForm form)
{
    return form == PngForm::Palette ? "palette" : form == PngForm::Rgb ? "RGB" : "RGBA";
}

} // namespace

std::string PictureSet::Entry(const std::string& type, const std::string& comment, int level) const
{
    // Level 1 indents the entry by four blanks, and its items get four more.
    std::string pad(static_cast<size_t>(level) * 4, ' ');
    std::string inner = pad + "    ";
    std::string text;
    if (!comment.empty())
        text += pad + "// " + comment + "\n";
    // A set named Main with type GraphicsSet and folder main gives the header line Main :
    // GraphicsSet ("main").
    text += pad + name + (type.empty() ? "" : " : " + type) + " (\"" + folder + "\")\n" + pad + "{\n";
    for (const Item& item : items)
    {
        switch (item.kind)
        {
        case Item::Picture:
            text += inner + item.name + " : PortableNG (\"" + item.file + "\");\n";
            break;
        case Item::Family:
        {
            bool sameWidth = true;
            for (const NamedImage& icon : item.icons)
                sameWidth = sameWidth && icon.image.Width() == item.icons.front().image.Width();
            text += inner + item.name + " : IconFamily (ipHorizontal";
            if (sameWidth && !item.icons.empty())
                text += ", " + std::to_string(item.icons.front().image.Width());
            text += ")\n" + inner + "{\n" + inner + "    .Bitmap : PortableNG (\"" + item.file + "\");\n";
            std::string line = inner + "   ";
            for (const NamedImage& icon : item.icons)
            {
                std::string child = " " + icon.name;
                // An icon lower than the strip is given both width and height; one of full height
                // is given only its width, and only when the widths differ.
                if (icon.image.Height() != item.height)
                    child += " (" + std::to_string(icon.image.Width()) + ", " +
                             std::to_string(icon.image.Height()) + ")";
                else if (!sameWidth)
                    child += " (" + std::to_string(icon.image.Width()) + ")";
                child += ";";
                // The line breaks before a child that would take it past 108 characters; the child
                // still goes onto the fresh line, so one overlong child gets a line of its own.
                if (line.size() + child.size() > 108)
                {
                    text += line + "\n";
                    line = inner + "   ";
                }
                line += child;
            }
            text += line + "\n" + inner + "}\n";
            break;
        }
        case Item::Font:
            // Every value in a font entry is fixed except the file name and Leading.
            text += inner + item.name + " : " + item.fontType + "\n" + inner + "{\n" + inner +
                    "    Bitmap : PortableNG (\"" + item.file + "\");\n" + inner + "    Divider (1);\n" +
                    inner + "    Tracking (0);\n" + inner + "    Leading (" + std::to_string(item.leading) +
                    ");\n" + inner + "    Spacing (0);\n" + inner + "    Underline (1);\n" + inner + "}\n";
            break;
        }
    }
    text += pad + "}\n";
    return text;
}

bool PictureSet::WriteFiles(const std::string& path, std::string& error) const
{
    // File names already used, so that a duplicate is caught before it is written.
    std::set<std::string> files;
    for (const Item& item : items)
    {
        // Pictures, families and fonts share the folder: one name would overwrite another's file.
        if (!files.insert(item.file).second)
        {
            error = name + "." + item.name + ": a second file " + item.file;
            return false;
        }
        // Encode returns no bytes when libpng fails, so an empty buffer here means the encode
        // failed.
        if (item.bytes.empty())
        {
            error = "cannot encode " + name + "." + item.name;
            return false;
        }
        // Writing stops at the first failure; files written before it stay in the folder.
        if (!WriteFileBytes(path + "/" + item.file, item.bytes.data(), item.bytes.size()))
        {
            error = "cannot write " + path + "/" + item.file;
            return false;
        }
    }
    return true;
}

size_t PictureSet::FileBytes() const
{
    size_t total = 0;
    for (const Item& item : items)
        total += item.bytes.size();
    return total;
}

size_t PictureSet::LoadedBytes(int shrink) const
{
    size_t total = 0;
    for (const Item& item : items)
    {
        if (item.kind == Item::Font)
            continue;
        // Rounded division: a width of 45 at shrink 2 gives (45 + 1) / 2 = 23. Font strips are
        // left out of the total.
        size_t w = static_cast<size_t>((item.width + shrink / 2) / shrink);
        size_t h = static_cast<size_t>((item.height + shrink / 2) / shrink);
        size_t perPixel = item.form == PngForm::Palette ? 1 : item.form == PngForm::Rgb ? 3 : 4;
        // A 40x20 palette picture at shrink 2 counts 20 * 10 * 1 + 768 = 968 bytes.
        total += w * h * perPixel + (item.form == PngForm::Palette ? 512 + 256 : 0);
    }
    return total;
}

Image ShrinkAsGame(const Image& image, PngForm form, int factor)
{
    // Only palette pictures use the last-pixel rule below; every other form goes to Image::Shrink.
    if (form != PngForm::Palette)
        return image.Shrink(factor);
    // This uses the same rounded division as LoadedBytes, so the sizes agree with that estimate.
    int w = (image.Width() + factor / 2) / factor, h = (image.Height() + factor / 2) / factor;
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // The last pixel of the block that lies inside the picture, visited row by row.
            int sx = std::min(x * factor + factor - 1, image.Width() - 1);
            // A width of 5 at factor 2 gives 3 output columns; for column 2, sx is min(5, 4) = 4,
            // the picture's last column.
            int sy = std::min(y * factor + factor - 1, image.Height() - 1);
            out.At(x, y) = image.At(sx, sy);
        }
    return out;
}

namespace
{

Image Checker(int w, int h)
{
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.At(x, y) = ((x / 8 + y / 8) % 2) ? Rgb8(200, 200, 200) : Rgb8(232, 232, 232);
    return out;
}

struct IconLabel
{
    int x;
    int row;
    std::string text;
};

// The names of a family's icons under their cells: each in the first of the label rows where it
// keeps clear of the names before it, or else in the row that frees first, moved right past the
// name there, so that no two names overlap. Names longer than 120 pixels are cut.
std::vector<IconLabel> PlaceIconLabels(const PictureSet::Item& item, const Typeface& small)
{
    // There are 3 label rows, at least 4 pixels between names in a row, and names at most 120
    // pixels wide.
    constexpr int Rows = 3, Clear = 4, Longest = 120;
    // The ends start at -Clear, so a first name at x 0 fits row 0.
    std::vector<int> ends(Rows, -Clear);
    std::vector<IconLabel> labels;
    for (size_t i = 0; i < item.icons.size() && i < item.offsets.size(); ++i)
    {
        std::string text = item.icons[i].name;
        while (!text.empty() && small.TextWidth(text) > Longest)
            text.pop_back();
        const int x = item.offsets[i];
        int row = 0;
        // A row is free when its last name ends at least Clear pixels before x. With ends {30, -4,
        // -4} and x 20, row 0 is busy, so the name goes to row 1.
        while (row < Rows && ends[size_t(row)] + Clear > x)
            ++row;
        if (row == Rows)
            row = int(std::min_element(ends.begin(), ends.end()) - ends.begin());
        const int left = std::max(x, ends[size_t(row)] + Clear);
        ends[size_t(row)] = left + small.TextWidth(text);
        labels.push_back({left, row, text});
    }
    return labels;
}

int LabelRows(const std::vector<IconLabel>& labels)
{
    // The number of label rows is the highest row used plus one, and 0 for a family without
    // labels.
    int rows = 0;
    for (const IconLabel& label : labels)
        rows = std::max(rows, label.row + 1);
    return rows;
}

} // namespace

Image PictureSet::ContactSheet(const Typeface& label, const Typeface& small) const
{
    // One label row is as high as the small typeface's ascent plus descent plus one pixel.
    const int sheetWidth = 1400, gap = 10, labelHeight = small.Ascent() + small.Descent() + 1;
    // Lay out every tile first, then draw: each tile is a caption above the design-size picture
    // with its game-shrunk copy beside it.
    struct Tile
    {
        int x, y, w, h;
        const Item* item;
    };
    std::vector<Tile> tiles;
    // decoded runs parallel to items, indexed by the item's position, which is found from its
    // pointer into items.
    std::vector<Image> decoded(items.size());
    int x = gap, y = 40, rowHeight = 0;
    for (const Item& item : items)
    {
        // The file as the game reads it.
        Image& picture = decoded[static_cast<size_t>(&item - items.data())];
        // The stored PNG bytes are decoded, so the sheet shows each picture after quantizing, just
        // as the file holds it.
        DecodePng(item.bytes, picture);
        int w, h;
        if (item.kind == Item::Font)
        {
            w = sheetWidth - 2 * gap;
            // A font tile takes the whole sheet width, with room for its pangram lines at both
            // sizes.
            h = picture.Height() * 5 + 40;
        }
        else
        {
            w = std::max(picture.Width() + picture.Width() / 2 + 3 * gap,
                         label.TextWidth(item.name + "  " + FormName(item.form)) + 12);
            h = picture.Height() + 22;
            if (item.kind == Item::Family)
            {
                const std::vector<IconLabel> labels = PlaceIconLabels(item, small);
                h += LabelRows(labels) * labelHeight;
                for (const IconLabel& label : labels)
                    w = std::max(w, label.x + small.TextWidth(label.text) + gap);
            }
            w = std::min(w, sheetWidth - 2 * gap);
        }
        // A tile that would cross the right margin starts a new row below the highest tile of the
        // row before.
        if (x + w > sheetWidth - gap)
        {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        tiles.push_back({x, y, w, h, &item});
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
    }
    // The sheet height follows from the last row laid out, so every tile fits.
    Image sheet(sheetWidth, y + rowHeight + gap, Rgb8(250, 248, 240));
    label.DrawText(sheet, gap, 10,
                   "Picture set " + name + " (" + folder +
                       "): design size, then as loaded on a 240 x 320 screen",
                   Rgb8(20, 20, 20));
    for (const Tile& tile : tiles)
    {
        const Item& item = *tile.item;
        const Image& picture = decoded[static_cast<size_t>(tile.item - items.data())];
        label.DrawText(sheet, tile.x, tile.y,
                       item.name + (item.kind == Item::Font ? " (" + item.fontType + ")" : "") + "  " +
                           FormName(item.form),
                       Rgb8(40, 30, 20));
        // The picture starts 18 pixels below the tile's caption.
        int top = tile.y + 18;
        if (item.kind == Item::Font)
        {
            // The second argument tells StripFont whether the item's fontType is "CrownFont".
            StripFont font(picture, item.fontType == "CrownFont");
            const std::string pangram[] = {
                "The quick brown fox jumps over the lazy dog. 0123456789",
                "SPHINX OF BLACK QUARTZ, JUDGE MY VOW! #@$%&*()[]{}<>?/\\|~",
                "\xC0\xC9\xCE\xD5\xDC \xE0\xE9\xEE\xF5\xFC\xDF\xE7\xF1 \xA9\xB0\xBD"};
            int line = top;
            for (const std::string& text : pangram)
            {
                font.Draw(sheet, tile.x, line, text, Rgb8(20, 20, 20), 1);
                line += font.Height();
            }
            for (const std::string& text : pangram)
            {
                font.Draw(sheet, tile.x, line, text, Rgb8(20, 20, 20), 2);
                line += (font.Height() + 1) / 2;
            }
            // A font tile has no picture or shrunk copy to draw.
            continue;
        }
        // The checker goes under both copies, so that transparent and partly transparent pixels
        // show against it.
        sheet.Draw(Checker(picture.Width(), picture.Height()), tile.x, top);
        sheet.Draw(picture, tile.x, top);
        // The copy is shrunk with factor 2, by the rule that ShrinkAsGame applies to this item's
        // form.
        Image shrunk = ShrinkAsGame(picture, item.form, 2);
        int sx = tile.x + picture.Width() + gap;
        sheet.Draw(Checker(shrunk.Width(), shrunk.Height()), sx, top);
        sheet.Draw(shrunk, sx, top);
        if (item.kind == Item::Family)
            for (const IconLabel& label : PlaceIconLabels(item, small))
                small.DrawText(sheet, tile.x + label.x, top + picture.Height() + 1 + label.row * labelHeight,
                               label.text, Rgb8(90, 60, 30));
    }
    return sheet;
}

#pragma once

// A named collection of pictures, icon families and fonts, read from one data node and one folder.
//
// Definition node: the set's name is the node's; its value 0, when given, is the path of the set's
// folder below the folder given (a path that names no folder leaves the set without files: no
// "Bitmaps" pictures, no files for its children). With the property "Bitmaps", every file of the
// folder whose name contains ".png" (case-sensitive) is a PNG picture named by the file name up to
// that point; it is kept even when its header cannot be read (then 0 x 0). Each child is a picture
// ("DIBitmap", "PortableNG", "Targa", dropped when its header cannot be read), an icon family
// ("IconFamily") or a font ("CrownFont", "SmoothFont"); other children are ignored.
//
// The three lists are sorted by name, byte by byte; where names repeat, the one defined first is
// found. Lookups of a null name, or in an empty list, give null.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/text/StringList.h"

class Bitmap;
class Directory;
class Font;
class IconFamily;
class Icon;
class Node;
class Picture;

class PictureSet
{
public:
    // An empty set.
    explicit PictureSet(const char* name);
    PictureSet(const Node& node, Directory* folder);
    ~PictureSet();

    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    const char* Name() const { return name; }
    // As Picture::IsNamed.
    bool IsNamed(const char* text) const;

    // A picture without a dot, else an icon ("Family.Icon").
    Picture* FindPicture(const char* pictureName) const;
    Bitmap* FindBitmap(const char* pictureName) const;
    IconFamily* FindIconFamily(const char* familyName) const;
    Font* FindFont(const char* fontName) const;
    // "Family.Icon": the icon of the family; null when either is missing or without a dot.
    Icon* FindIcon(const char* familyDotIcon) const;

    const ObjectList<Bitmap>& Pictures() const { return pictures; }
    const ObjectList<IconFamily>& IconFamilies() const { return iconFamilies; }
    const ObjectList<Font>& Fonts() const { return fonts; }
    // Deletes the pictures, icon families and fonts.
    void Clear();

private:
    void Load(const Node& node, Directory* folder);
    void ReadBitmapsFolder(Directory* folder);

    const char* name;
    ObjectList<Bitmap> pictures;
    ObjectList<IconFamily> iconFamilies;
    ObjectList<Font> fonts;
    StringList fileNames;
};

/*
 * Keeps three name-sorted lists of pictures, icon families and fonts built from one data node and
 * a folder, and finds their members by name. Load resolves the node's folder path, reads the
 * folder's ".png" files as PortableNG pictures when asked, then offers each child to the picture,
 * icon family and font creators in turn. It sorts the lists afterwards so FindByName can
 * binary-search them. The file pictures point at names held in fileNames, a member destroyed only
 * after the destructor body has deleted the pictures. FindPicture sends any name with a dot to
 * FindIcon, which splits "Family.Icon" and asks the family.
 */
#include "media/graphics/PictureSet.h"

#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/text/String.h"
#include "media/fonts/Font.h"
#include "media/graphics/Drawables.h"
#include "media/pictures/IconFamily.h"
#include "media/pictures/PortableNG.h"

#include <cstring>

namespace
{
// Byte order; a null name comes before every other.
int CompareNames(const char* a, const char* b)
{
    // Two nulls are equal; a lone null is the smaller.
    if (!a || !b)
        return a == b ? 0 : (a ? 1 : -1);
    return std::strcmp(a, b);
}

const char* NameOf(const Bitmap* picture)
{
    return picture->Name();
}

const char* NameOf(const IconFamily* family)
{
    return family->Name();
}

const char* NameOf(const Font* font)
{
    return font->Name();
}

// Stable: an element moves only past elements whose names are greater, so among equal names the
// first defined stays first. The lists are short and come nearly sorted.
template <class T> void SortByName(ObjectList<T>& list)
{
    PointerList& items = list.Items();
    for (u16 i = 1; i < items.Count(); ++i)
    {
        u16 j = i;
        // An insertion sort that walks back while the earlier name is strictly greater, so equal
        // names never swap. Example: B, A, A2 where A2 equals A gives A, B, A2 after i = 1, then
        // A, A2, B after i = 2, with A still before A2.
        while (j > 0 && CompareNames(NameOf(list.At(u16(j - 1))), NameOf(list.At(i))) > 0)
            --j;
        if (j != i)
            items.Move(i, j);
    }
}

// The first element of the name in the sorted list; null when none.
template <class T> T* FindByName(const ObjectList<T>& list, const char* wanted)
{
    if (!wanted)
        return nullptr;
    // A lower-bound search: low ends at the first name not less than the wanted one. Example: A,
    // B, B, C for B narrows high to 2, then 1, then low to 1, the first B.
    u16 low = 0;
    u16 high = list.Count();
    while (low < high)
    {
        // This form keeps the sum within u16 where low + high could overflow.
        const u16 middle = u16(low + (high - low) / 2);
        if (CompareNames(NameOf(list.At(middle)), wanted) < 0)
            low = u16(middle + 1);
        else
            high = middle;
    }
    return low < list.Count() && CompareNames(NameOf(list.At(low)), wanted) == 0 ? list.At(low) : nullptr;
}
} // namespace

// Only the pointer is stored, so the caller's text must outlive the set.
PictureSet::PictureSet(const char* name) : name(name) {}

PictureSet::PictureSet(const Node& node, Directory* folder) : name(node.GetName())
{
    Load(node, folder);
}

PictureSet::~PictureSet()
{
    // The pictures of the "Bitmaps" folder are named by the file names: those go last.
    fonts.DeleteAll();
    iconFamilies.DeleteAll();
    pictures.DeleteAll();
}

bool PictureSet::IsNamed(const char* text) const
{
    return CompareNames(name, text) == 0;
}

// The file names stay in fileNames; only the objects are deleted.
void PictureSet::Clear()
{
    fonts.DeleteAll();
    iconFamilies.DeleteAll();
    pictures.DeleteAll();
}

void PictureSet::Load(const Node& node, Directory* folder)
{
    // The node's value 0 is a path below the given folder, and the set then uses what FindFolder
    // returns; with no given folder the set has none.
    if (const char* path = node.GetText(0))
        folder = folder ? folder->FindFolder(path, false) : nullptr;
    // File pictures are adopted before the children, so after the stable sort a file picture comes
    // first among equal names and is the one found.
    if (folder && node.FindProperty("Bitmaps"))
        ReadBitmapsFolder(folder);
    for (u16 i = 0; i < node.ChildCount(); ++i)
    {
        const Node& child = *node.Child(i);
        // The first creator that returns an object wins; a child none accepts is skipped.
        if (Bitmap* picture = CreatePicture(child, folder))
            pictures.Adopt(picture);
        else if (IconFamily* family = CreateIconFamily(child, folder))
            iconFamilies.Adopt(family);
        else if (Font* font = CreateFont(child, folder))
            fonts.Adopt(font);
    }
    SortByName(pictures);
    SortByName(iconFamilies);
    SortByName(fonts);
}

void PictureSet::ReadBitmapsFolder(Directory* folder)
{
    for (u16 i = 0; i < folder->FileCount(); ++i)
    {
        FileEntry* file = folder->FileAt(i);
        const char* fileName = file->GetName();
        // The first ".png" anywhere in the name counts: "sky.png" gives "sky", and "a.png.old"
        // gives "a".
        const char* extension = fileName ? std::strstr(fileName, ".png") : nullptr;
        if (!extension)
            continue;
        const String* pictureName = fileNames.AddN(fileName, u16(extension - fileName));
        if (!pictureName)
            continue;
        // The picture is given the stored string, so it relies on fileNames keeping it.
        auto* picture = new PortableNG(pictureName->CStr(), file);
        // Kept even when its header cannot be read: the set then holds it at 0 x 0.
        (void)picture->Load();
        pictures.Adopt(picture);
    }
}

Picture* PictureSet::FindPicture(const char* pictureName) const
{
    if (!pictureName)
        return nullptr;
    // Any dot makes it an icon: "Tools.Save" goes to FindIcon.
    if (std::strchr(pictureName, '.'))
        return FindIcon(pictureName);
    return FindBitmap(pictureName);
}

Bitmap* PictureSet::FindBitmap(const char* pictureName) const
{
    return FindByName(pictures, pictureName);
}

IconFamily* PictureSet::FindIconFamily(const char* familyName) const
{
    return FindByName(iconFamilies, familyName);
}

Font* PictureSet::FindFont(const char* fontName) const
{
    return FindByName(fonts, fontName);
}

Icon* PictureSet::FindIcon(const char* familyDotIcon) const
{
    const char* dot = familyDotIcon ? std::strchr(familyDotIcon, '.') : nullptr;
    if (!dot)
        return nullptr;
    String family;
    // Only the first dot splits: "Tools.Save.Big" looks in family "Tools" for icon "Save.Big".
    if (!family.SetText(familyDotIcon, u16(dot - familyDotIcon)))
        return nullptr;
    IconFamily* found = FindIconFamily(family.CStr());
    return found ? found->FindIcon(dot + 1) : nullptr;
}

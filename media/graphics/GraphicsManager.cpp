/*
 * Keeps the graphics registry. The constructor registers the filter classes and default filter
 * instances and sets the shared colours, and the destructor deletes everything the lists own. The
 * find methods resolve names through the picture sets in list order. A name with a dot is confined
 * to the set before it, while an undotted name searches every set and returns the first hit. The
 * default filters live in a static shared by all managers, so the destructor clears them only when
 * this manager is current.
 */
#include "media/graphics/GraphicsManager.h"

#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/text/String.h"
#include "media/canvas/BlockCanvas.h"
#include "media/color/Color.h"
#include "media/filters/AddFilter.h"
#include "media/filters/AlphaFilter.h"
#include "media/filters/BackFilter.h"
#include "media/filters/BlendFilter.h"
#include "media/filters/CompositeFilter.h"
#include "media/filters/FilterClass.h"
#include "media/filters/GlassFilter.h"
#include "media/filters/GrayFilter.h"
#include "media/filters/InverseFilter.h"
#include "media/filters/LightFilter.h"
#include "media/filters/NullFilter.h"
#include "media/filters/ScaleFilter.h"
#include "media/filters/ShadeFilter.h"
#include "media/filters/SubFilter.h"
#include "media/graphics/PictureSet.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/Icon.h"

#include <cstring>

// The defaults outlive any manager and hold nulls until a constructor fills them.
GraphicsManager::DefaultFilters GraphicsManager::defaults;

namespace
{
// Lists the instance and keeps it in its slot of the defaults.
template <class T> void AddDefault(GraphicsManager& manager, T*& slot, T* filter)
{
    slot = filter;
    manager.AddFilter(filter);
}
} // namespace

GraphicsManager::GraphicsManager()
{
    // CreateFilter returns the first class whose name equals the node's type exactly, so
    // registration order decides between equal names.
    AddFilterClass(new FilterClassOf<NullFilter>("NullFilter"));
    AddFilterClass(new FilterClassOf<GrayFilter>("GrayFilter"));
    AddFilterClass(new FilterClassOf<CompositeFilter>("CompositeFilter"));
    AddFilterClass(new FilterClassOf<BackFilter>("BackFilter"));
    AddFilterClass(new FilterClassOf<LightFilter>("LightFilter"));
    AddFilterClass(new FilterClassOf<ShadeFilter>("ShadeFilter"));
    // The global qualifier is needed because the member function AddFilter hides the class name
    // inside the class.
    AddFilterClass(new FilterClassOf<::AddFilter>("AddFilter"));
    AddFilterClass(new FilterClassOf<SubFilter>("SubFilter"));
    AddFilterClass(new FilterClassOf<ScaleFilter>("ScaleFilter"));
    AddFilterClass(new FilterClassOf<GlassFilter>("GlassFilter"));
    AddFilterClass(new FilterClassOf<AlphaFilter>("AlphaFilter"));
    AddFilterClass(new FilterClassOf<BlendFilter>("BlendFilter"));
    AddFilterClass(new FilterClassOf<InverseFilter>("InverseFilter"));

    // Each default instance is named as its class, so FindFilter finds it by that name. No
    // ScaleFilter instance is made, so defaults.scale stays null.
    AddDefault(*this, defaults.null, new NullFilter("NullFilter"));
    AddDefault(*this, defaults.gray, new GrayFilter("GrayFilter"));
    AddDefault(*this, defaults.composite, new CompositeFilter("CompositeFilter"));
    AddDefault(*this, defaults.back, new BackFilter("BackFilter"));
    AddDefault(*this, defaults.light, new LightFilter("LightFilter"));
    AddDefault(*this, defaults.shade, new ShadeFilter("ShadeFilter"));
    AddDefault(*this, defaults.add, new ::AddFilter("AddFilter"));
    AddDefault(*this, defaults.sub, new SubFilter("SubFilter"));
    AddDefault(*this, defaults.glass, new GlassFilter("GlassFilter"));
    AddDefault(*this, defaults.alpha, new AlphaFilter("AlphaFilter", 128));
    AddDefault(*this, defaults.blend, new BlendFilter("BlendFilter", 128));
    AddDefault(*this, defaults.inverse, new InverseFilter("InverseFilter"));

    Color::black.Set(0, 0, 0);
    Color::white.Set(255, 255, 255);
}

GraphicsManager::~GraphicsManager()
{
    // The defaults point at filters deleted just below, so they are reset before the lists are
    // emptied.
    if (IsCurrent())
        defaults = DefaultFilters();
    filterClasses.DeleteAll();
    filters.DeleteAll();
    pictureSets.DeleteAll();
}

BlockCanvas* GraphicsManager::CreateCanvasOfSize(const Size& size)
{
    return new BlockCanvas(size);
}

BlockCanvas* GraphicsManager::CreateCanvas()
{
    return new BlockCanvas();
}

void GraphicsManager::AddFilterClass(FilterClass* filterClass)
{
    filterClasses.Adopt(filterClass);
}

void GraphicsManager::AddFilter(Filter* filter)
{
    filters.Adopt(filter);
}

// The search is linear in list order, so the constructor's defaults win over filters added later
// under the same name.
Filter* GraphicsManager::FindFilter(const char* name) const
{
    if (!name)
        return nullptr;
    for (Filter* filter : filters)
        if (filter->Matches(name))
            return filter;
    return nullptr;
}

Filter* GraphicsManager::CreateFilter(const Node& node) const
{
    const char* type = node.GetType();
    if (!type)
        return nullptr;
    for (FilterClass* filterClass : filterClasses)
        if (std::strcmp(filterClass->Name(), type) == 0)
            return filterClass->Create(node);
    return nullptr;
}

void GraphicsManager::ReadPictureSets(const Node& node, Directory* folder)
{
    // Value 0, when present, is a path below the folder, and the sets get whatever FindFolder
    // returns. A null folder stays null.
    if (const char* path = node.GetText(0))
        folder = folder ? folder->FindFolder(path, false) : nullptr;
    for (u16 i = 0; i < node.ChildCount(); ++i)
        AddPictureSet(new PictureSet(*node.Child(i), folder));
}

void GraphicsManager::AddPictureSet(PictureSet* set)
{
    pictureSets.Adopt(set);
}

void GraphicsManager::RemovePictureSet(PictureSet* set)
{
    if (set)
        pictureSets.Delete(set);
}

void GraphicsManager::DeletePictureSets()
{
    pictureSets.DeleteAll();
}

PictureSet* GraphicsManager::FindPictureSet(const char* name) const
{
    for (PictureSet* set : pictureSets)
        if (set->IsNamed(name))
            return set;
    return nullptr;
}

// The split is at the first dot. "Ui.Button" gives set "Ui" and rest "Button", and "a.b.c" gives
// set "a" and rest "b.c".
bool GraphicsManager::SplitSet(const char* name, PictureSet*& set, const char*& rest) const
{
    const char* dot = std::strchr(name, '.');
    if (!dot)
        return false;
    String setName;
    // A failed SetText leaves set null but still returns true, so the caller gives null instead of
    // searching every set.
    set = setName.SetText(name, i16(dot - name)) ? FindPictureSet(setName.CStr()) : nullptr;
    rest = dot + 1;
    return true;
}

Picture* GraphicsManager::FindPicture(const char* name) const
{
    if (!name)
        return nullptr;
    PictureSet* set = nullptr;
    const char* rest = nullptr;
    // A dotted name never falls back to the other sets, and an unknown set gives null.
    if (SplitSet(name, set, rest))
        return set ? set->FindBitmap(rest) : nullptr;
    for (PictureSet* each : pictureSets)
        if (Bitmap* picture = each->FindBitmap(name))
            return picture;
    return nullptr;
}

IconFamily* GraphicsManager::FindIconFamily(const char* name) const
{
    if (!name)
        return nullptr;
    PictureSet* set = nullptr;
    const char* rest = nullptr;
    if (SplitSet(name, set, rest))
        return set ? set->FindIconFamily(rest) : nullptr;
    for (PictureSet* each : pictureSets)
        if (IconFamily* family = each->FindIconFamily(name))
            return family;
    return nullptr;
}

Font* GraphicsManager::FindFont(const char* name) const
{
    if (!name)
        return nullptr;
    PictureSet* set = nullptr;
    const char* rest = nullptr;
    if (SplitSet(name, set, rest))
        return set ? set->FindFont(rest) : nullptr;
    for (PictureSet* each : pictureSets)
        if (Font* font = each->FindFont(name))
            return font;
    return nullptr;
}

Icon* GraphicsManager::FindIcon(const char* name) const
{
    // An icon name needs at least one dot: "Family.Icon" searches every set, while
    // "Set.Family.Icon" is confined to one.
    const char* dot = name ? std::strchr(name, '.') : nullptr;
    if (!dot)
        return nullptr;
    if (std::strchr(dot + 1, '.'))
    {
        PictureSet* set = nullptr;
        const char* rest = nullptr;
        // The dot is known to exist here, so SplitSet's result is not needed.
        SplitSet(name, set, rest);
        return set ? set->FindIcon(rest) : nullptr;
    }
    for (PictureSet* each : pictureSets)
        if (Icon* icon = each->FindIcon(name))
            return icon;
    return nullptr;
}

Picture* GraphicsManager::FindGraphic(const char* name) const
{
    if (!name)
        return nullptr;
    // Pictures are tried first. For "Arrows.Left", FindPicture looks for a set "Arrows" and,
    // failing that, FindIcon searches every set for family "Arrows", icon "Left".
    if (Picture* picture = FindPicture(name))
        return picture;
    return FindIcon(name);
}

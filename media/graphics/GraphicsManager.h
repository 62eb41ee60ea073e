#pragma once

// The owner of everything drawn by name: the picture sets (the program's "GraphicsSet" records and
// the loaded world's "Graphics" records), the registry of filter classes by which filters are built
// from data, and the named filter instances. It holds the two scale ratios (the display ratio by
// which pictures and fonts are shrunk when loaded, the picture ratio of icon cells), the default
// font of texts drawn without one, and makes the off-screen canvases of the forms.
//
// The constructor registers the thirteen filter classes and makes one default instance of each but
// ScaleFilter, named as its class, listed (FindFilter) and kept in Defaults() for direct use.
//
// Dotted names: "Set.Picture" finds the picture in that set only, "Picture" the first in set order;
// icons are "Set.Family.Icon" (that set only) or "Family.Icon" (the first set that has it). An
// unknown set, picture, family, icon or font gives null.
//
// There is one graphics manager: its constructor makes it the current one (and gives the shared
// colours black and white their values) and its destructor clears that. Without one, pictures keep
// their files' sizes and filters built from data find no parts or targets.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/geometry/Size.h"

class AddFilter;
class AlphaFilter;
class BackFilter;
class BlendFilter;
class Bitmap;
class BlockCanvas;
class CompositeFilter;
class Directory;
class Filter;
class FilterClass;
class Font;
class GlassFilter;
class GrayFilter;
class Icon;
class IconFamily;
class InverseFilter;
class LightFilter;
class Node;
class NullFilter;
class Picture;
class PictureSet;
class ScaleFilter;
class ShadeFilter;
class SubFilter;

class GraphicsManager : public CurrentInstance<GraphicsManager>
{
public:
    // The default filter instances of the current manager; all null without one. There is never a
    // default ScaleFilter.
    struct DefaultFilters
    {
        NullFilter* null = nullptr;
        GrayFilter* gray = nullptr;
        CompositeFilter* composite = nullptr;
        BackFilter* back = nullptr;
        LightFilter* light = nullptr;
        ShadeFilter* shade = nullptr;
        AddFilter* add = nullptr;
        SubFilter* sub = nullptr;
        ScaleFilter* scale = nullptr;
        GlassFilter* glass = nullptr;
        AlphaFilter* alpha = nullptr; // alpha 128
        BlendFilter* blend = nullptr; // alpha 128
        InverseFilter* inverse = nullptr;
    };

    GraphicsManager();
    virtual ~GraphicsManager();

    GraphicsManager(const GraphicsManager&) = delete;
    GraphicsManager& operator=(const GraphicsManager&) = delete;

    static const DefaultFilters& Defaults() { return defaults; }

    // A new off-screen canvas of the size, or empty; the caller owns it.
    virtual BlockCanvas* CreateCanvasOfSize(const Size& size);
    virtual BlockCanvas* CreateCanvas();

    const Ratio& DisplayRatio() const { return displayRatio; }
    void SetDisplayRatio(const Ratio& ratio) { displayRatio.Assign(ratio); }
    const Ratio& PictureRatio() const { return pictureRatio; }
    void SetPictureRatio(const Ratio& ratio) { pictureRatio.Assign(ratio); }
    i16 ScaleToDisplay(i16 value) const { return displayRatio.Scale(value); }
    i16 ScaleFromDisplay(i16 value) const { return displayRatio.Unscale(value); }

    // Both take ownership; what cannot be listed is deleted.
    void AddFilterClass(FilterClass* filterClass);
    void AddFilter(Filter* filter);
    // The first listed filter whose name matches; null for a null name or none.
    Filter* FindFilter(const char* name) const;
    // A new filter of the class named by the node's type; null when no class has that name. The
    // caller owns it.
    Filter* CreateFilter(const Node& node) const;

    // One set per child of the node, appended in order; the node's value 0, when given, is the path
    // of the sets' folder below the folder.
    void ReadPictureSets(const Node& node, Directory* folder);
    // Takes ownership; a set that cannot be listed is deleted.
    void AddPictureSet(PictureSet* set);
    // Deletes the set; nothing for null or a set not listed.
    void RemovePictureSet(PictureSet* set);
    void DeletePictureSets();
    const ObjectList<PictureSet>& PictureSets() const { return pictureSets; }
    PictureSet* FindPictureSet(const char* name) const;

    Picture* FindPicture(const char* name) const;
    IconFamily* FindIconFamily(const char* name) const;
    Font* FindFont(const char* name) const;
    Icon* FindIcon(const char* name) const;
    // A picture, and failing that an icon: what data-driven images look up.
    Picture* FindGraphic(const char* name) const;

    // The font of texts drawn without one; not owned. Null until set.
    Font* DefaultFont() const { return defaultFont; }
    void SetDefaultFont(Font* font) { defaultFont = font; }

private:
    // The set named by the text before the first dot; false without a dot. `rest` is the text after
    // the dot, `set` null for an unknown set.
    bool SplitSet(const char* name, PictureSet*& set, const char*& rest) const;

    Ratio displayRatio;
    Ratio pictureRatio;
    ObjectList<PictureSet> pictureSets;
    ObjectList<Filter> filters;
    ObjectList<FilterClass> filterClasses;
    Font* defaultFont = nullptr;

    static DefaultFilters defaults;
};

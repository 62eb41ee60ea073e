#pragma once

// The owner of what is drawn by name. So far it holds the two scale ratios (the display ratio by
// which pictures are shrunk when loaded, the picture ratio of icon cells), the registry of filter
// classes by which filters are built from data, and the named filter instances. Picture sets, the
// standard filter classes and their default instances join it with the screen layer.
//
// There is one graphics manager: its constructor makes it the current one (and gives the shared
// colours black and white their values) and its destructor clears that. Without one, pictures keep their files' sizes and filters built from data find no
// parts or targets.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/geometry/Ratio.h"

class Filter;
class FilterClass;
class Node;

class GraphicsManager
{
public:
    GraphicsManager();
    virtual ~GraphicsManager();

    GraphicsManager(const GraphicsManager&) = delete;
    GraphicsManager& operator=(const GraphicsManager&) = delete;

    static GraphicsManager* Current() { return current; }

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

private:
    Ratio displayRatio;
    Ratio pictureRatio;
    ObjectList<Filter> filters;
    ObjectList<FilterClass> filterClasses;

    static GraphicsManager* current;
};

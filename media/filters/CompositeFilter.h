#pragma once

// Two filters' colour transforms one after the other: the primary's, then the secondary's. Only the
// transforms combine: drawing through a composite stores the transformed colour or pixel, whatever
// the parts' own PutColor and PutPixel would do. Either part may be null.
//
// The composite owns its parts. The setters and the constructor from two filters store clones, so
// a composite never shares a part; a part that cannot be cloned (a NullFilter) is left out. A node
// builds its parts from its children "Primary" and "Secondary" through the graphics manager's
// filter classes, and owns those directly; without a graphics manager both stay null.

#include "media/filters/Filter.h"

class CompositeFilter : public Filter
{
public:
    CompositeFilter() = default;
    explicit CompositeFilter(const char* name) : Filter(name) {}
    explicit CompositeFilter(const Node& node);
    CompositeFilter(const Filter* primary, const Filter* secondary);
    ~CompositeFilter() override;

    Filter* Clone() const override;
    void ApplyColor(Color& color) override;

    // Deletes the parts held before and stores clones of these.
    void SetFilters(const Filter* newPrimary, const Filter* newSecondary);
    Filter* Primary() const { return primary; }
    Filter* Secondary() const { return secondary; }

private:
    static void Replace(Filter*& part, const Filter* with);

    Filter* primary = nullptr;
    Filter* secondary = nullptr;
};

static_assert(ConcreteFilter<CompositeFilter>);

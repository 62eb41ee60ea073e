#pragma once

// Draws nothing: the destination stays as it is, and both transforms are the identity. It cannot
// be cloned.

#include "media/filters/Filter.h"

class NullFilter : public Filter
{
public:
    NullFilter() = default;
    explicit NullFilter(const char* name) : Filter(name) {}
    explicit NullFilter(const Node& node) : Filter(node) {}

    void PutColor(u16&, const Color&) override {}
    void PutPixel(u16&, u16) override {}
    void ApplyColor(Color&) override {}
    void ApplyPixel(u16&) override {}
};

static_assert(ConcreteFilter<NullFilter>);

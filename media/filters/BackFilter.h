#pragma once

// Hands the destination to another filter: drawing through it replaces each destination pixel by
// the target's PutPixel of the pixel itself, so what is drawn does not matter, and the transforms
// are the target's. The target is not owned. Without a target (the default instance, or a node
// that names no filter) the back filter changes nothing: the destination stays and both transforms
// are the identity.

#include "media/filters/Filter.h"

class BackFilter : public Filter
{
public:
    BackFilter() = default;
    explicit BackFilter(const char* name) : Filter(name) {}
    // The first value names a filter instance of the graphics manager; none found, or no graphics
    // manager, leaves the target null.
    explicit BackFilter(const Node& node);
    explicit BackFilter(Filter* target) { SetTarget(target); }

    Filter* Clone() const override { return new BackFilter(target); }
    void PutColor(u16& destination, const Color& color) override;
    void PutPixel(u16& destination, u16 source) override;
    void ApplyColor(Color& color) override;
    void ApplyPixel(u16& pixel) override;

    // A back filter cannot be its own target: that would call itself for ever.
    void SetTarget(Filter* newTarget) { target = newTarget == this ? nullptr : newTarget; }
    Filter* Target() const { return target; }

private:
    Filter* target = nullptr;
};

static_assert(ConcreteFilter<BackFilter>);

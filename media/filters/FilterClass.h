#pragma once

// A named factory of one filter class: the graphics manager keeps one per class and builds a
// filter from a data-tree node whose type names the class. FilterClassOf<T> is the factory of T,
// which it builds with T's node constructor; T must be a concrete filter.

#include "foundation/Types.h"
#include "media/filters/Filter.h"

class FilterClass
{
public:
    // The name is not owned; the graphics manager's names are literals.
    explicit FilterClass(const char* name) : name(name) {}
    virtual ~FilterClass() = default;

    FilterClass(const FilterClass&) = delete;
    FilterClass& operator=(const FilterClass&) = delete;

    // A new filter built from the node; the caller owns it.
    virtual Filter* Create(const Node& node) const = 0;

    const char* Name() const { return name; }

private:
    const char* name;
};

template <ConcreteFilter T> class FilterClassOf : public FilterClass
{
public:
    using FilterClass::FilterClass;

    Filter* Create(const Node& node) const override { return new T(node); }
};

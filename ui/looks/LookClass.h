#pragma once

// The factory of the looks of one window class, registered by class name in the StyleManager. A
// style entry whose type names the class, a component's "Look" property of that type, or a look of
// that class name being copied, has its look made here, so that the look has the window class's
// own type, properties and drawing. An alias of a control class ("Classes" record) derives a
// factory of the same kind under the new name.
//
// The base makes plain looks; LookClassOf<T> makes looks of type T. Copies check the kind of the
// look they copy (Look::Kind): only a look of T's kind is copied as a T, any other as a plain look.

#include "foundation/persistence/ClassName.h"
#include "ui/looks/Look.h"

#include <cstring>

class Node;
class Style;

class LookClass
{
public:
    explicit LookClass(const char* name) : name(name) {}
    virtual ~LookClass() = default;

    LookClass(const LookClass&) = delete;
    LookClass& operator=(const LookClass&) = delete;

    // A new factory of the same kind under another name; the caller owns it.
    virtual LookClass* Derive(const char* newName) const = 0;
    // A copy of the look, then Look::OnCopied. The caller owns it.
    virtual Look* Copy(const Look& look) const;
    // A copy of the look, then Look::Load and Look::OnLoaded of the node. The caller owns it.
    virtual Look* CopyWith(const Look& look, const Node& node) const;
    // A new look from the style's default appearance and the node, then Look::Load and
    // Look::OnLoaded of the node. The caller owns it.
    virtual Look* Create(const Style& style, const Node& node) const;

    const ClassName& Name() const { return name; }

protected:
    // Load and OnLoaded of the node.
    static Look* Loaded(Look* look, const Node& node)
    {
        look->Load(node);
        look->OnLoaded(node);
        return look;
    }

private:
    ClassName name;
};

template <class T> class LookClassOf : public LookClass
{
public:
    using LookClass::LookClass;

    LookClass* Derive(const char* newName) const override { return new LookClassOf<T>(newName); }

    Look* Copy(const Look& look) const override
    {
        Look* copy = CopyAsKind(look);
        copy->OnCopied();
        return copy;
    }

    Look* CopyWith(const Look& look, const Node& node) const override
    {
        return Loaded(CopyAsKind(look), node);
    }

    Look* Create(const Style& style, const Node& node) const override;

private:
    static Look* CopyAsKind(const Look& look)
    {
        if (std::strcmp(look.Kind(), T::KindName) == 0)
            return new T(static_cast<const T&>(look));
        return new Look(look);
    }
};

#include "ui/looks/Style.h"

template <class T> Look* LookClassOf<T>::Create(const Style& style, const Node& node) const
{
    return Loaded(new T(style.GetAppearance(), node), node);
}

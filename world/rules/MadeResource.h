#pragma once

// A picture or icon family that the installed WorldResources made from a picture node, owned by the
// map or blueprint that asked for it and given back to the resources that made it. With no
// resources installed nothing is made and the holder stays empty.

#include "world/rules/WorldResources.h"

#include <type_traits>

template <class T> class MadeResource
{
public:
    MadeResource() = default;
    ~MadeResource() { Clear(); }

    MadeResource(const MadeResource&) = delete;
    MadeResource& operator=(const MadeResource&) = delete;

    // Gives back what is held, then makes the resource of the node (none for a null node).
    void Make(const Node* node, Directory* folder)
    {
        Clear();
        WorldResources* resources = WorldResources::Current();
        if (!resources || !node)
            return;
        if constexpr (IsPicture)
            made = resources->CreatePicture(*node, folder);
        else
            made = resources->CreateIconFamily(*node, folder);
        maker = made ? resources : nullptr;
    }

    // Gives the resource back to its maker.
    void Clear()
    {
        if (made && maker)
            maker->Release(made);
        made = nullptr;
        maker = nullptr;
    }

    T* Get() const { return made; }

private:
    static constexpr bool IsPicture = std::is_same_v<T, Picture>;
    static_assert(IsPicture || std::is_same_v<T, IconFamily>,
                  "the resources make pictures and icon families");

    T* made = nullptr;
    WorldResources* maker = nullptr;
};

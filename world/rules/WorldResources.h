#pragma once

// How the world's definitions reach the pictures, icons and sounds that their data names.
//
// The graphics manager and the sound system live in a higher layer. That layer installs one
// WorldResources at start-up, before the World is built (see Hook); with none installed (tests,
// tools, a headless session), and in the base, every lookup gives none and the definitions keep
// only the names they read.
//
// Maps and blueprints also have the resources make their own pictures and icon families from the
// picture nodes of their documents (MadeResource holds them). What is made keeps nothing of the
// node, whose document the world releases, and goes back to the resources that made it, which
// must therefore outlive it.

#include "foundation/Hook.h"
#include "foundation/text/String.h"

class Directory;
class Icon;
class IconFamily;
class Node;
class Picture;
class Sound;

class WorldResources : public Hook<WorldResources>
{
public:
    // Finds by dotted name; none when the name is null or unknown.
    virtual Icon* FindIcon(const char* dottedName);
    virtual Picture* FindPicture(const char* dottedName);
    virtual Sound* FindSound(const char* dottedName);

    // The picture or icon family of a picture node (its type names the kind), its files in the
    // folder; none when it cannot be made. Each goes back through Release.
    virtual Picture* CreatePicture(const Node& node, Directory* folder);
    virtual IconFamily* CreateIconFamily(const Node& node, Directory* folder);
    virtual void Release(Picture* picture);
    virtual void Release(IconFamily* family);
    // The first icon of the name in a family made here; none when there is none.
    virtual Icon* FindFamilyIcon(const IconFamily* family, const char* name);
};

// The lookups through the installed resources; none when nothing is installed.
Icon* FindWorldIcon(const char* dottedName);
Picture* FindWorldPicture(const char* dottedName);
Sound* FindWorldSound(const char* dottedName);

// "set.name", the dotted name of a resource of a picture set or sound bank; empty when either part
// is missing or empty.
String DottedName(const char* set, const char* name);

#pragma once

// How the world's definitions reach the pictures, icons and sounds that their data names.
//
// The graphics manager and the sound system live in a higher layer. That layer installs one
// WorldResources at start-up, before the World is built; with none installed (tests, tools, a
// headless session) every lookup gives none and the definitions keep only the names they read.
// The installer keeps ownership and must uninstall before it is destroyed.

#include "foundation/text/String.h"

class Icon;
class Picture;
class Sound;

class WorldResources
{
public:
    virtual ~WorldResources();

    // Finds by dotted name; none when the name is null or unknown.
    virtual Icon* FindIcon(const char* dottedName);
    virtual Picture* FindPicture(const char* dottedName);
    virtual Sound* FindSound(const char* dottedName);

    static WorldResources* Current() { return current; }
    static void Install(WorldResources* resources) { current = resources; }

private:
    static WorldResources* current;
};

// The lookups through the installed resources; none when nothing is installed.
Icon* FindWorldIcon(const char* dottedName);
Picture* FindWorldPicture(const char* dottedName);
Sound* FindWorldSound(const char* dottedName);

// "set.name", the dotted name of a resource of a picture set or sound bank; empty when either part
// is missing or empty.
String DottedName(const char* set, const char* name);

/*
 * Builds drawables by matching a node's type name to a reader or font class. An object that fails
 * its load or cut check is deleted, so callers get either a usable object or null, and a node of
 * any other type gives null.
 */
#include "media/graphics/Drawables.h"

#include "foundation/datatree/Node.h"
#include "media/fonts/CrownFont.h"
#include "media/fonts/SmoothFont.h"
#include "media/pictures/DIBitmap.h"
#include "media/pictures/IconFamily.h"
#include "media/pictures/PortableNG.h"
#include "media/pictures/Targa.h"

Bitmap* CreatePicture(const Node& node, Directory* folder, const char* name)
{
    Bitmap* picture = nullptr;
    if (node.IsType("DIBitmap"))
        picture = new DIBitmap(node, folder, name);
    else if (node.IsType("PortableNG"))
        picture = new PortableNG(node, folder, name);
    else if (node.IsType("Targa"))
        picture = new Targa(node, folder, name);
    // Load runs only after construction, and a picture that fails it is deleted rather than
    // returned half read.
    if (picture && !picture->Load())
    {
        delete picture;
        picture = nullptr;
    }
    return picture;
}

IconFamily* CreateIconFamily(const Node& node, Directory* folder)
{
    // Icon families get no load or validity check here.
    return node.IsType("IconFamily") ? new IconFamily(node, folder) : nullptr;
}

Font* CreateFont(const Node& node, Directory* folder)
{
    Font* font = nullptr;
    if (node.IsType("CrownFont"))
        font = new CrownFont(node, folder);
    else if (node.IsType("SmoothFont"))
        font = new SmoothFont(node, folder);
    if (font && !font->IsCut())
    {
        delete font;
        font = nullptr;
    }
    return font;
}

#pragma once

// Styles with real pictures and a font for the tests of looks, dialogs and buttons, and for the
// benchmarks and fuzz targets: a graphics manager with one picture set "Kit" over a memory file
// tree. Pictures are drawn as text rows (TextPng: '#' white, '+' grey, '.' black, or transparent
// with alpha; any other letter of Paint's table a colour of its own). The set also holds "Blocks", a
// font whose every glyph is a solid block 3 pixels wide and 5 high, so that texts show as bars of
// the text colour.
//
// Make the kit after the UiHarness (it uses the harness's block registry) and add pictures before
// ReadSet. Styles are parsed into the Library and added to the style manager.

#include "foundation/Types.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/media/support/NodeText.h"
#include "tests/media/support/PictureFiles.h"

#include <memory>
#include <string>
#include <vector>

class Style;
class UiHarness;

class StyleKit
{
public:
    StyleKit();
    ~StyleKit();

    StyleKit(const StyleKit&) = delete;
    StyleKit& operator=(const StyleKit&) = delete;

    // A picture "Kit.<name>" of the rows: '#' white, '.' black (transparent with alpha), and the
    // colours of the letters 'r' red, 'g' green, 'b' blue, 'y' yellow.
    void AddPicture(const std::string& name, const std::vector<std::string>& rows, bool alpha);
    // An icon family "Kit.<name>" of the rows, its cells side by side, one per icon name, each as wide
    // as the rows divided by the count of names ("Null" leaves a cell unnamed).
    void AddFamily(const std::string& name, const std::vector<std::string>& rows, bool alpha,
                   const std::vector<std::string>& iconNames);
    // Reads the set with every picture added so far (once).
    void ReadSet();
    // The first record of the text as a style, added to the style manager.
    Style* AddStyle(UiHarness& ui, const char* text);

    GraphicsManager graphics;
    PictureFiles files;

private:
    std::vector<std::string> pictureNames;
    std::vector<std::string> familyEntries;
    std::unique_ptr<NodeText> record;
};

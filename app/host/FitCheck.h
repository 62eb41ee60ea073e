#pragma once

// The fit check: whether the forms shown fit the screen they are shown on, as a player would see
// them. Golden pictures freeze what is drawn, right or wrong; this check says what is wrong in it.
// For every visible component of every visible form (hidden ones and what lies below them are left
// out):
//   - "off the screen": its rectangle does not lie inside the screen (named once for a frame, not
//     again for what lies in it);
//   - "outside its frame": its rectangle does not lie inside its parent's client area (the
//     parent's rectangle inside its border);
//   (what lies in a scrolling frame, a ScrollFrame or a frame scrolled away from its origin, may
//   lie beyond its frame and the screen: scrolling brings it in);
//   - "overlaps NAME": it overlaps a visible sibling that comes before it. A record says that a
//     child lies over its siblings on purpose with ".Stacked" on the child (either of the two), and
//     an "alFrame" child (which fills the client area whatever its siblings take) is always
//     stacked;
//   - "touches NAME": a text it draws touches a visible sibling control NAME (a button, check box,
//     edit box, list or combo box), or reaches into it: no pixel lies between the text's cells and
//     the control. Texts against other siblings (labels in a column, a title bar, a picture) are
//     left to the overlap rule, since they touch on purpose. Stacked children are left out here too;
//   - "text cut": a text it draws does not fit its rectangle at its font, or leaves the rectangle
//     its drawing asked the layout for (a wrapped text taller than its rectangle, a line wider than
//     it). Texts are measured by the game's own layout while the component paints itself again
//     (TextInkWatch), so every text counts: captions, titles, the lines panels and cards draw.
// Empty components (no width or no height) take no room and are not checked for room.
//
// A failure names the form, the component's dotted path (as scripts and `formview --layout` name
// it), what is wrong, its text (the text cut, or the component's caption) and the numbers that show
// it. Its Key leaves the numbers out, so that a list of known failures keeps matching while a fault
// is worked on: "FORM | PATH | WHAT | TEXT".

#include "foundation/Types.h"

#include <string>
#include <vector>

class Component;
class Form;

class FitCheck
{
public:
    struct Failure
    {
        std::string form;
        std::string path;
        std::string what;
        std::string text;
        // The rectangles that show it, in screen pixels: "120x12 at 4,30 in 116x40 at 0,28".
        std::string detail;

        std::string Key() const;
        // The key and the detail: "KEY  (DETAIL)".
        std::string Line() const;
    };

    // Every visible form of the Application, bottom to top, on the screen canvas as it is drawn
    // (turned, halved); nothing without an Application or a screen.
    static std::vector<Failure> CheckShown();
    // One form on a screen of that size.
    static void CheckForm(Form& form, i16 screenWidth, i16 screenHeight, std::vector<Failure>& out);
};

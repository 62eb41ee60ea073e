#pragma once

// A line of the credits: a caption (shown by its child "CaptionLabel" from the library record
// "CreditsRecord"), an optional picture and an optional comment. Its record's header values carry
// its texts, not geometry: 0 the caption, 1 the picture by name; ".Comment" the comment. It is
// enabled exactly when it has a comment or a picture.
//
// A tap (CardPress) shows the credits popup with its caption, picture and comment, through the
// opener the program installs (nothing without one). A pressed line is drawn washed: the glass
// filter in the look's back colour inside, the edge in its text colour.

#include "ui/components/ChildBindings.h"
#include "ui/components/Frame.h"

class Label;
class Picture;

class CreditsRecord : public Frame
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    // Shows the credits popup.
    using CreditsOpener = void (*)(const char* caption, Picture* picture, const char* comment);
    static void SetCreditsOpener(CreditsOpener opener);
    // The installed opener, when there is one; nothing otherwise.
    static void OpenCredits(const char* caption, Picture* picture, const char* comment);

    CreditsRecord(Frame* parent, const Node& node);

    void Load(const Node& node) override;
    void BindChildren() override;
    void ReadAlign(const Node& node) override;
    bool ReadProperty(const Node& node) override;
    void DrawLook() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;

    ::Picture* GetPicture() const { return picture; }
    const char* Comment() const { return comment; }

private:
    Label* captionLabel = nullptr;
    ::Picture* picture = nullptr;
    const char* comment = nullptr;
};

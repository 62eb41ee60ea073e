#pragma once

// The credits popup: a title in the title bar, an optional picture and a comment, sized to its
// content. The credits lines and business cards of the start screen's credits page open it
// (CreditsRecord's opener). Run builds it from the template record "CreditsMessage", shows it
// modally, centred whatever the record says, and deletes it when it closes; Enter, Escape and any
// press, on it or outside, close it.
//
// The record's properties and children are read into the popup; its children "PictureFrame" (a
// frame around the picture), "Picture" (an image), "Divider" and "Comment" (a label that wraps its
// text) are required (Bindings): without one nothing shows. "Extent" (width, height) is the room the
// popup needs beside its content.
//
// Content: with a picture, the frame takes the picture's height and the comment shows the comment,
// or the title when there is none; the divider shows when there is a comment or a title. Without a
// picture the frame is hidden and empty, the comment shows the comment (possibly none) and the
// divider is hidden.
//
// Size: the width is the larger of the comment's and the picture's widths plus Extent's, at most the
// screen's; a text narrower than the comment then narrows the popup to the larger of the text's and
// the picture's widths plus Extent's. The height is the picture frame's, plus the comment's text
// wrapped at its width, plus the popup's height as the record made it (title bar and margins), plus
// the divider's when it shows; at most the screen's.

#include "ui/components/ChildBindings.h"
#include "ui/forms/Dialog.h"

class Image;
class Label;
class Picture;

class CreditsMessage : public Dialog
{
public:
    // Shows the popup (title, picture or null, comment or null) and waits until it closes. The
    // credits lines' opener.
    static void Run(const char* title, Picture* picture, const char* comment);

    // The popup, sized and closed; Run opens it. The texts must outlive it.
    CreditsMessage(const char* title, Picture* picture, const char* comment);
    ~CreditsMessage() override;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    bool KeyDown(KeyEvent& event) override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusOutside(StylusEvent& event) override;

    Component* PictureFrame() const { return pictureFrame; }
    Image* GetPicture() const { return picture; }
    Component* Divider() const { return divider; }
    Label* Comment() const { return comment; }

private:
    void FitContent(const Node& record, const ::Picture* shown);

    Component* pictureFrame = nullptr;
    Image* picture = nullptr;
    Component* divider = nullptr;
    Label* comment = nullptr;
};

#pragma once

// The one dialog through which the game tells the user something or asks a yes/no question. Run
// builds a box for one message from the record "MessageBox", sizes it to the text, shows it modally
// and deletes it when it closes.
//
// Kinds: 0 a notice without buttons, which closes on Enter, Escape and any press inside or outside
// it; 1 a question with "YesButton" and "NoButton"; 2 a notice with "CloseButton". The record's
// buttons close the box through "Close", or through "Positive", which also makes the answer 1.
//
// The record (its properties and children; the box has no geometry of its own) holds the children
// "ImageFrame", "Image", "Message" (a label), "ButtonsFrame", "YesButton", "NoButton" and
// "CloseButton", all required (Bindings): without one nothing shows and the answer is 0. The
// buttons' frame and the buttons are hidden there; the kind shows the ones it needs. "Extent"
// (width, height) is what the box adds to its content and also its size before it is fitted;
// "MinSize" (width, height) bounds the width before the box hugs its text, and the height.
//
// Sizing: the width is Extent's plus the message's width as the record laid it out, plus the image
// frame's with a picture; at least MinSize's, at most the screen's. Then the box narrows by what
// the message's text leaves unused of the message's width (even below MinSize's width). The
// height is the larger of the image's and the wrapped text's, plus Extent's, plus the buttons'
// frame's for kinds 1 and 2; at least MinSize's, at most the screen's.

#include "foundation/Types.h"
#include "ui/components/ChildBindings.h"
#include "ui/forms/Dialog.h"

class Image;
class Label;
class Picture;

class MessageBox : public Dialog
{
public:
    // Shows the box (title, text, picture or null, kind) and waits until it closes: 1 when
    // "Positive" closed it, else 0. Nested boxes each run a loop of their own.
    static u8 Run(const char* title, const char* text, Picture* picture, u32 kind);

    // The box, sized and closed; Run opens it. The title and the text must outlive it.
    MessageBox(const char* title, const char* text, Picture* picture, u32 kind);
    ~MessageBox() override;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    bool KeyDown(KeyEvent& event) override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusOutside(StylusEvent& event) override;

    u32 Kind() const { return kind; }
    u8 Answer() const { return answer; }

private:
    void Positive();
    // Fits the box to the message and the picture (see above).
    void FitContent(const Node& record, const Picture* picture);

    u32 kind;
    u8 answer = 0;
    Component* imageFrame = nullptr;
    Image* image = nullptr;
    Label* message = nullptr;
    Component* buttonsFrame = nullptr;
    Component* yesButton = nullptr;
    Component* noButton = nullptr;
    Component* closeButton = nullptr;
};

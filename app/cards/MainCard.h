#pragma once

// A tappable card of the front end: a picture, a name, an information frame for what the card shows
// and an empty-state frame for when it shows nothing. The parts come from the library record of the
// card's class ("MainCard", "CharacterCard", ...: "Picture", "NameLabel", "InfoFrame",
// "EmptyFrame", all required, and the subclass's own; both frames start hidden), then from the
// card's own record:
//   Info { ... }   Empty { ... }   children and properties of the two frames
//   .Sound(Bank.Sound)             played when the card is tapped
// The header values carry no geometry (a business card's carry its texts): size and alignment
// come from the shared records and from properties.
//
// A tap (CardPress) on an enabled card plays its sound and fires "Default" with the card. A
// disabled card shows its picture through the shade filter and greys its name. "Change" fires
// when the content changed (Changed). The look class "MainCard" (MainCardLook) draws the highlight
// and the pressed state.

#include "ui/components/ChildBindings.h"
#include "ui/components/Frame.h"

class Image;
class Label;

class MainCard : public Frame
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    MainCard(Frame* parent, const Node& node);
    ~MainCard() override;

    void Load(const Node& node) override;
    void BindChildren() override;
    void ReadAlign(const Node& node) override;
    bool ReadProperty(const Node& node) override;
    bool ReadChild(const Node& node) override;
    // Adds "Change".
    Event* CreateEvent(const char* eventName) override;
    // The name label shows the caption too.
    void SetCaption(const char* text) override;
    void EnabledChanged() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;

    // Fills the card from its data; nothing here.
    virtual void Refresh() {}
    // Refresh, then "Change".
    virtual void Changed();

    // Stores the flag; repaints when it changed.
    void SetHighlight(u8 flag);
    bool IsHighlighted() const { return highlighted != 0; }

    Image* Picture() const { return picture; }
    Label* NameLabel() const { return nameLabel; }
    Frame* InfoFrame() const { return infoFrame; }
    Frame* EmptyFrame() const { return emptyFrame; }

protected:
    // A card made in code, of the class name given: its parts from the shared records; the caller
    // binds and realises it.
    MainCard(Frame* parent, const char* cardClass);
    // The library record of the card's parts: its class's.
    virtual const char* Definition() const { return "MainCard"; }
    // The shared records and the hidden frames.
    void Build();
    // The information frame shown and the empty one hidden, or the other way round.
    void ShowInfo(bool info);

private:
    u8 highlighted = 0;
    const char* sound = nullptr;
    Image* picture = nullptr;
    Label* nameLabel = nullptr;
    Frame* infoFrame = nullptr;
    Frame* emptyFrame = nullptr;
};

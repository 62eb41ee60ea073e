#pragma once

// The base of the cards of the turn report (ReportDialog): one card per record the current player
// received, made in code by the record-to-card table (RecordCards) with the report as parent. A
// card is a frame whose layout comes from the library record "ReportCard" (its values give the
// size, its properties and children the common parts) and then from the card's own record, loaded
// on top (a record that gives values changes the size). The card's look class is "ReportCard"; its
// name is its own record's (a card without one is named "ReportCard").
//
// Common parts, each optional: "PictureFrame" holding the "Picture" image (the record's picture;
// without one the frame is hidden) and "NameLabel" (the record's text, also the card's caption).
// A card record with a "Color" property washes the card in that colour, half transparent.
//
// A card is made hidden (the report shows one page at a time) and disabled; the classes with a tap
// action enable themselves. A press presses the card; sliding out releases it and sliding back
// presses it again; lifting the stylus over the pressed card runs its action (Activate), through
// the report when the card stands in one, so that the report can drop its cards once the tap is
// over. A lift outside the card does nothing.
//
// The card refers to its record, which the receiving player owns and deletes at its turn's end:
// the report drops its cards before that can happen (ReportDialog), so a card never outlives it.

#include "app/controls/CompoundControl.h"
#include "media/color/Color.h"
#include "ui/components/ChildBindings.h"

class Image;
class Label;
class Player;
class Record;

class ReportCard : public CompoundControl
{
public:
    static constexpr const char* ClassNameText = "ReportCard";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    ~ReportCard() override;

    // Checks the children the bindings name (all optional; a caption that does not fit its
    // template is noted as a load warning), stores them into the card's members and wires them
    // (BindChildren, the base class's part first); returns the card. Whoever makes a card calls it
    // once, with the card's class's Bindings, as soon as the card is complete: a base class's
    // constructor cannot store a derived class's members, whose initializers run after it.
    ReportCard* Bind(const ChildBindings& bindings);
    // Shows the record's picture and text.
    void BindChildren() override;
    // "Color" gives the card's wash.
    bool ReadProperty(const Node& node) override;
    // The name label shows the caption too.
    void SetCaption(const char* text) override;
    bool IsTransparent() const override;
    void DrawLook() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;

    // A card taller than the height keeps what fits in it and returns a card of the same record,
    // made hidden like this one, with the rest; null when it fits or cannot split (here: always).
    virtual ReportCard* SplitAt(i32 height);

    // The card's tap action; nothing here. The card may be gone afterwards only through its
    // report, which keeps it until the tap is over.
    virtual void Activate();

    Record& GetRecord() const { return record; }
    bool HasColor() const { return hasColor != 0; }
    const Color& GetColor() const { return color; }
    bool IsPressed() const { return pressed != 0; }
    Label* NameLabel() const { return nameLabel; }

protected:
    // Loads "ReportCard", then the card record (none: the common layout only); the maker binds the
    // card (Bind).
    ReportCard(Frame* parent, const Node* cardRecord, Record& record);

    // The library's record of that name; null when there is none.
    static const Node* FindCardRecord(const char* name);
    // The player whose turn runs; null without a session.
    static Player* CurrentPlayer();
    // The world's message of the key (0 a notice, 1 a question); 1 when confirmed.
    static u8 ShowMessage(const char* key, u8 mode);

private:
    // The record's values as the size (and the alignment, when given), then its body.
    void LoadCardRecord(const Node& node);
    void SetPressed(bool flag);

    Record& record;
    u8 hasColor = 0;
    Color color;
    u8 pressed = 0;
    Frame* pictureFrame = nullptr;
    Image* picture = nullptr;
    Label* nameLabel = nullptr;
};

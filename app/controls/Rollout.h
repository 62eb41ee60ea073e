#pragma once

// An expandable section of a menu: a caption bar above a content frame, stacked with others down a
// menu's scrolling content (docked to the top). Collapsed it shows its caption, a summary of its
// choice and an expand button; expanded it shows its content and a shrink button. A tap on the
// caption bar toggles it, with the expand or shrink sound.
//
// The parts come from the library record "Rollout": "CaptionFrame", "ContentFrame",
// "CaptionLabel", "SummaryLabel", "ExpandButton" and "ShrinkButton" (all required). The rollout's
// own record then gives:
//   header values        0 the caption (for an empty "Expanded" or "Shrinked"), 1 the summary,
//                        2 open at start (default false); they carry no geometry: the size and
//                        alignment come from the shared record and from properties
//   .Expanded .Shrinked  the caption when expanded and when collapsed
//   .HideSummary         the summary shows only while collapsed (default true)
//   .AddColon            a ":" follows the caption where the summary shows beside it (default true)
//   .AlwaysOpen          open mode 1: expanded, and never collapsed (default false)
//   .Filter : Class {}   a filter through which the rollout's band is filled in the look's back
//                        colour; without one the record's, and without that nothing is drawn
//   .ExpandSound .ShrinkSound   sounds by path, played by a tap on the caption bar; without them
//                        the shared record's
// and its children are made in the content frame.
//
// The rollout's height follows its parts: the caption bar, and while expanded the content, whose
// height is that of its docked children (or, with none, the lowest of its other children).
// Expanding scrolls the parent just enough to show the whole rollout, never so far that its caption
// leaves the top.
//
// Actions "Expand" and "Shrink". Events: "Default" fires after each expansion, with the rollout;
// it is connected to the form's action "ShowRollout" when the form has one.

#include "foundation/text/String.h"
#include "ui/components/ChildBindings.h"
#include "ui/components/Frame.h"

class Button;
class Filter;
class Label;

class Rollout : public Frame
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    Rollout(Frame* parent, const Node& node);
    // Made in code, realised: the caption is both the expanded and the collapsed text, the summary
    // hides while expanded and the caption takes a colon; no filter of its own.
    Rollout(Frame* parent, const char* captionText, const char* summaryText, bool open);
    ~Rollout() override;

    // The shared record's parts, then the rollout's own properties and its children in the
    // content frame, then the summary and the state.
    void Load(const Node& node) override;
    void BindChildren() override;
    // Values carry texts, not geometry.
    void ReadAlign(const Node& node) override;
    bool ReadProperty(const Node& node) override;
    // Once the content frame exists, children are made in it.
    bool ReadChild(const Node& node) override;
    // The caption label shows the caption too.
    void SetCaption(const char* text) override;
    // With a filter, the band in the look's back colour through it.
    void DrawLook() override;
    // A press on the caption bar that no child took toggles the rollout.
    bool StylusDown(StylusEvent& event) override;

    void Expand();
    void Shrink();
    // 0 normal, 1 always open (expanded, the shrink button hidden); nothing when unchanged.
    void SetOpenMode(u32 mode);
    void SetAddColon(bool flag);
    // The summary label shows the text, laid out and repainted even when it is unchanged.
    void SetSummary(const char* text);
    // The height of the caption bar, and while expanded of the content, after the content changed.
    void UpdateHeight();

    bool IsExpanded() const { return expanded != 0; }
    u32 OpenMode() const { return openMode; }
    Frame* ContentFrame() const { return contentFrame; }
    Frame* CaptionFrame() const { return captionFrame; }
    Label* SummaryLabel() const { return summaryLabel; }
    const String& ExpandedText() const { return expandedText; }
    const String& ShrinkedText() const { return shrinkedText; }

protected:
    // After expanding and after collapsing; nothing here.
    virtual void OnExpanded() {}
    virtual void OnShrinked() {}
    // After the rollout's record and content are loaded, before the state is set; nothing here.
    virtual void ContentLoaded() {}

private:
    // The actions, the shared record and its parts, the connection to "ShowRollout".
    void Construct();
    // Expanded or collapsed from the start, each run in full.
    void SetInitialState(bool open);
    // The caption for the state: the state's text, and ":" where the summary shows beside it.
    void ShowStateCaption();
    void ScrollParent();
    i16 ContentHeight() const;

    String expandedText;
    String shrinkedText;
    String summaryText;
    String captionText;
    u8 expanded = 0;
    u8 addColon = 1;
    u8 hideSummary = 1;
    u8 constructed = 0;
    const char* expandSound = nullptr;
    const char* shrinkSound = nullptr;
    u32 openMode = 0;
    Filter* filter = nullptr;
    Frame* captionFrame = nullptr;
    Frame* contentFrame = nullptr;
    Label* captionLabel = nullptr;
    Label* summaryLabel = nullptr;
    Component* expandButton = nullptr;
    Component* shrinkButton = nullptr;
};

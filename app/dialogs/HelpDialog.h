#pragma once

// The help dialog: one help topic at a time, a titled set of pages leafed through with the page
// buttons. The common dialogs' help buttons and the game screens' open it with the topic record
// their own records name ("Help"). It lives in its form-cache slot; one exists at a time.
//
// A topic record: value 0 is the title; every child of type "Page" becomes a page (HelpPage: value
// 0 its caption, its properties and children its controls). The record's other properties and
// children are read as the dialog's own: they stay with the dialog when the topic changes.
//
// ShowTopic checks for pages before it touches the dialog: a topic without any shows the world's
// notice "NoHelp" and leaves the dialog, its pages and its current topic as they were. Showing the
// current topic again opens the dialog on the page it showed last; another topic replaces the
// pages and starts on the first. The page buttons hide for a topic of one page.
//
// The record: the common dialog's, and a child "PageButtons" (required) whose "Default" runs
// "ShowPage". The title bar shows the page's caption, or the topic's title for a page without one.

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/containers/PointerArray.h"

class HelpPage;
class PageButtons;

class HelpDialog : public CommonDialog, public CurrentInstance<HelpDialog>
{
public:
    explicit HelpDialog(const Node& node);
    ~HelpDialog() override;

    using CurrentInstance<HelpDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;
    // "Page" entries become pages before anything else may read them (a frame would take them for
    // controls of an unknown class); the rest is the common dialog's.
    bool ReadChild(const Node& node) override;

    // The help of a dialog's or a screen's help button: the dialog made ready through the form
    // cache and the topic shown. When the heap's free bytes are then below a fifth of its capacity
    // the dialog is released again and the world's notice "NotEnoughMemory" shows instead. Nothing
    // without a topic.
    static void Run(const Node* topic);
    // Shows the topic (see above) and runs the dialog until it closes.
    void ShowTopic(const Node& topic);
    // Shows the page the page buttons are on and hides the others; nothing without pages.
    void ShowPage();

    // Whether the record has at least one "Page" entry.
    static bool HasPages(const Node& topic);

    const Node* CurrentTopic() const { return currentTopic; }
    const char* Title() const { return title; }
    u16 PageCount() const { return pages.Count(); }
    HelpPage* PageAt(u16 index) const { return pages.At(index); }
    ::PageButtons* GetPageButtons() const { return pageButtons; }

private:
    void DeletePages();

    // Value 0 of the current topic, in its document (the caption points there too).
    const char* title = nullptr;
    const Node* currentTopic = nullptr;
    // The pages are children of the dialog; the dialog deletes them, each leaving the frame.
    PointerArray<HelpPage> pages;
    ::PageButtons* pageButtons = nullptr;
};

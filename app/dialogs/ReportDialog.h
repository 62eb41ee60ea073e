#pragma once

// The report of the current player's records: one card per record (RecordCards), filtered by the
// category word the player chose ("ReportFilter", the name of an item of "FilterCombo"), laid out
// in pages of at most "PageHeight" (the record's property, design pixels; a card taller than that
// splits where its class can, ReportCard::SplitAt, and goes on on the next page, and what cannot
// split gets a page of its own) and turned with "PageButtons". "AutoCheck" shows and sets the player's
// option "AutoReport": whether the report opens by itself at the start of a turn that brought
// records. It is registered as "ReportDialog" and kept in its form-cache slot; one exists at a time.
//
// Cards refer to their records, which the player owns and deletes when its turn ends; a restored
// game (undo, switch) and a game's end delete them too. The report therefore keeps no card while
// it is closed: closing it drops every card and page, and each opening builds them anew for the
// player whose turn it is (BuildPages). While it is open, only an act from one of its cards can
// take the records away (a diplomatic act ends the turn); the cards are dropped once that tap is
// over, never under it, and a report whose turn has ended closes then.
//
// Required children (Bindings): "FilterCombo" (a combo box, each item's name a category word),
// "AutoCheck" (a check box) and "PageButtons". The cards are the dialog's own children, made
// hidden; the card records dock them one below the other. Each build notes in the run's log for whom
// it was built, how many cards and pages it holds and the cards page by page ("report: built for
// NAME, 2 cards on 2 pages: StockCard / DemandCard").

#include "app/cards/ReportCardHolder.h"
#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"

class CheckBox;
class ComboBox;
class PageButtons;
class Player;
class ReportCard;

class ReportDialog : public CommonDialog, public CurrentInstance<ReportDialog>, public ReportCardHolder
{
public:
    explicit ReportDialog(const Node& node);
    ~ReportDialog() override;

    using CurrentInstance<ReportDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;
    // "PageHeight".
    bool ReadProperty(const Node& node) override;
    // "AutoCheck" from the player's "AutoReport" (false when never written).
    void OnShow() override;
    // "AutoReport" from "AutoCheck", then the cards are dropped (after the running tap, if any).
    void OnHide() override;

    // Builds the cards and pages for the current player's records under its filter, shows the
    // filter without building again, sets the page buttons to page 1 of the count (hidden for
    // fewer than two pages) and shows the first page.
    void BuildPages();
    // Shows the cards of the page the page buttons name and hides every other card.
    void ShowPage();
    // Opens the report modally when it has a page; otherwise nothing.
    void Show() override;
    // Opens it even without a page (the player asked for the report: the filter can be changed).
    void ShowFilter();
    // "UpdateFilter": the filter item chosen becomes the player's "ReportFilter"; the pages are
    // built again.
    void UpdateFilter();

    // Runs the card's action. Cards dropped meanwhile (the report closed) go once the action
    // returns; when the action ended the turn the report closes and drops them.
    void RunCardTap(ReportCard& card) override;
    // Deletes every card and page; deferred while a card's tap runs.
    void DropCards();

    i16 PageHeight() const { return pageHeight; }
    u16 PageCount() const { return pages.Count(); }
    // The cards of the page (0 the first); empty past the end.
    const PointerArray<ReportCard>& PageCards(u16 page) const;
    u16 CardCount() const;
    ComboBox* FilterCombo() const { return filterCombo; }
    CheckBox* AutoCheck() const { return autoCheck; }
    ::PageButtons* GetPageButtons() const { return pageButtons; }

private:
    // The player whose report this is: the current one.
    static Player* ReportPlayer();
    // Whether the turn the cards were built in is over (or the game is).
    static bool IsTurnOver();
    // The build's line in the run's log.
    void NotePages(const Player* player) const;

    i16 pageHeight = 0;
    // The pages' lists of cards; the cards are the dialog's children, which DropCards deletes. A card
    // the heap has no room to list is deleted at once and not shown.
    ObjectList<PointerArray<ReportCard>> pages;
    ComboBox* filterCombo = nullptr;
    CheckBox* autoCheck = nullptr;
    ::PageButtons* pageButtons = nullptr;
    u8 tapping = 0;
    u8 dropPending = 0;
};

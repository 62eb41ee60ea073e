/*
 * Keeps the cards in an ObjectList of pages, each a PointerArray of cards. BuildPages drops the
 * old cards, reads the filter word, selects it in the combo with its event suppressed, then makes
 * cards for the matching records and packs them into pages by height. ShowPage switches visibility
 * page by page. OnHide stores the auto option and drops the cards. RunCardTap counts running taps
 * in tapping, and a DropCards call made meanwhile only sets dropPending, so deletion waits until
 * the outermost tap returns.
 */
#include "app/dialogs/ReportDialog.h"

#include "app/cards/RecordCards.h"
#include "app/cards/ReportCard.h"
#include "app/controls/PageButtons.h"
#include "foundation/RunLog.h"
#include "foundation/datatree/Node.h"
#include "foundation/settings/MemorySettings.h"
#include "foundation/text/String.h"
#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/records/Record.h"
#include "world/session/Session.h"

namespace
{
// The empty list that PageCards hands out past the end, so callers always get a valid reference.
const PointerArray<ReportCard> NoCards;
} // namespace

const BoundChild ReportDialog::BoundChildren[] = {
    RequiredChild<&ReportDialog::filterCombo>("FilterCombo"),
    RequiredChild<&ReportDialog::autoCheck>("AutoCheck"),
    RequiredChild<&ReportDialog::pageButtons>("PageButtons"),
};

// Chained to CommonDialog's bindings, so its required children are bound too.
const ChildBindings ReportDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

ReportDialog::ReportDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new MethodAction<ReportDialog>("ShowPage", this, &ReportDialog::ShowPage));
    AddAction(new MethodAction<ReportDialog>("UpdateFilter", this, &ReportDialog::UpdateFilter));
}

ReportDialog::~ReportDialog() = default;

void ReportDialog::BindChildren()
{
    CommonDialog::BindChildren();
    filterCombo->ConnectDefault(FindAction("UpdateFilter"));
    pageButtons->ConnectDefault(FindAction("ShowPage"));
    // Hidden until a build yields two pages or more.
    pageButtons->SetVisible(false);
}

bool ReportDialog::ReadProperty(const Node& node)
{
    if (!node.IsName("PageHeight"))
        return CommonDialog::ReadProperty(node);
    // With 0 or less no card is split, and each card of positive height starts a page of its own.
    pageHeight = node.GetScaledInteger(0, 0);
    return true;
}

Player* ReportDialog::ReportPlayer()
{
    return CurrentPlayer();
}

bool ReportDialog::IsTurnOver()
{
    Session* session = Session::Current();
    // No session, an ended turn or no current player all count as over.
    return !session || session->IsTurnEnded() || !session->GetCurrentPlayer();
}

void ReportDialog::OnShow()
{
    CommonDialog::OnShow();
    Player* player = ReportPlayer();
    autoCheck->SetChecked(player && player->GetOptions().GetBoolean(Player::AutoReportOption, false));
}

void ReportDialog::OnHide()
{
    CommonDialog::OnHide();
    Player* player = ReportPlayer();
    // Without a player the check box's state is not stored.
    if (player)
        player->GetOptions().SetBoolean(Player::AutoReportOption, autoCheck->IsChecked());
    DropCards();
}

void ReportDialog::DropCards()
{
    // The cards stay while a tap runs; RunCardTap drops them once it returns.
    if (tapping)
    {
        dropPending = 1;
        return;
    }
    dropPending = 0;
    // Each page leaves the list before its cards go, first page first.
    while (PointerArray<ReportCard>* page = pages.RemoveAt(0))
    {
        for (ReportCard* card : *page)
            delete card;
        delete page;
    }
    if (pageButtons)
        pageButtons->SetVisible(false);
}

void ReportDialog::BuildPages()
{
    // Does nothing before the children are bound.
    if (!filterCombo || !pageButtons)
        return;
    Player* player = ReportPlayer();
    String filter;
    if (player)
        (void)player->GetOptions().GetString(filter, Player::ReportFilterOption, "All");
    const char* word = filter.CStr() ? filter.CStr() : "";

    // Showing the stored choice must not build the report a second time.
    Event* chosen = filterCombo->DefaultEvent();
    chosen->Suppress();
    if (DropDownList* list = filterCombo->List())
    {
        // A word that no item carries clears the selection, yet records are still filtered by that
        // word.
        if (DropDownItem* item = list->FindItem(word, 0))
            item->Select();
        else
            list->Selection().Set(nullptr);
    }
    chosen->Resume();

    DropCards();
    // During a tap the drop was only deferred, so the old cards remain and nothing new is built or
    // shown.
    if (tapping)
        return;
    if (player)
    {
        // Summed wide, so that no sum of heights can wrap round and let a card onto a full page.
        i32 used = 0;
        for (Record* record : player->GetRecords())
        {
            if (!record || !record->HasCategory(word))
                continue;
            // A card taller than a page goes on in a card of its own on the next.
            for (ReportCard* card = RecordCards::CreateCard(*this, *record); card;)
            {
                // The rest, if any, becomes the next card of this loop.
                ReportCard* rest = pageHeight > 0 ? card->SplitAt(pageHeight) : nullptr;
                const i32 height = card->Height();
                // The last page, or none when the list is empty. Example: a page height of 300
                // with 250 used and a card of 80 gives 330 > 300, so a new page starts with 80
                // used.
                PointerArray<ReportCard>* page = pages.At(u16(pages.Count() - 1));
                if (!page || used + height > pageHeight)
                {
                    page = pages.Adopt(new PointerArray<ReportCard>());
                    used = 0;
                }
                // Adopt or Append may fail; the card is then deleted and not counted.
                if (page && page->Append(card))
                    used += height;
                else
                    delete card;
                card = rest;
            }
        }
    }
    NotePages(player);
    pageButtons->SetPage(1);
    pageButtons->SetPageCount(pages.Count());
    pageButtons->SetVisible(pages.Count() >= 2);
    ShowPage();
}

void ReportDialog::NotePages(const Player* player) const
{
    // Nothing is built for the log when none is installed.
    if (!RunLog::IsInstalled())
        return;
    const Character* character = player ? player->GetCharacter() : nullptr;
    String cards;
    String pageCount;
    String note("report: built for ");
    // Any failed conversion or append turns written false, and then nothing is noted.
    bool written = note.CStr() && cards.FromInt(CardCount()) && pageCount.FromInt(pages.Count()) &&
                   note.Append(character && character->GetName() ? character->GetName() : "nobody") &&
                   note.Append(", ") && note.Append(cards.CStr()) && note.Append(" cards on ") &&
                   note.Append(pageCount.CStr()) && note.Append(" pages");
    // Then the cards by name, a page's joined by ", ", the pages by " / ".
    const char* separator = ": ";
    for (const PointerArray<ReportCard>* page : pages)
    {
        for (const ReportCard* card : *page)
        {
            // A card without a name is written as "?".
            written = written && note.Append(separator) && note.Append(card->Name() ? card->Name() : "?");
            separator = ", ";
        }
        // The first card after a page boundary is preceded by " / ".
        separator = " / ";
    }
    if (written)
        RunLog::Note(note.CStr());
}

void ReportDialog::ShowPage()
{
    if (pages.IsEmpty() || !pageButtons)
        return;
    u16 shown = pageButtons->Page();
    // A page number out of range shows page 1.
    if (shown < 1 || shown > pages.Count())
        shown = 1;
    for (u16 page = 0; page < pages.Count(); ++page)
        if (page + 1 != shown)
            for (ReportCard* card : *pages.At(page))
                card->SetVisible(false);
    for (ReportCard* card : *pages.At(u16(shown - 1)))
        card->SetVisible(true);
}

void ReportDialog::Show()
{
    // A report without a page is not opened.
    if (!pages.IsEmpty())
        CommonDialog::Show();
}

void ReportDialog::ShowFilter()
{
    CommonDialog::Show();
}

void ReportDialog::UpdateFilter()
{
    DropDownItem* item = filterCombo ? filterCombo->SelectedItem() : nullptr;
    Player* player = ReportPlayer();
    // A missing or nameless item leaves the option as it was, yet the pages are still rebuilt.
    if (player && item && item->Name())
        player->GetOptions().SetString(Player::ReportFilterOption, item->Name());
    BuildPages();
}

void ReportDialog::RunCardTap(ReportCard& card)
{
    // Held so that a closing during the card's action does not release the dialog.
    Hold();
    ++tapping;
    card.Activate();
    --tapping;
    // Only the outermost tap closes the report or drops the cards.
    if (tapping == 0)
    {
        // A diplomatic act from the card ended the turn and took the records with it.
        if (IsOpen() && IsTurnOver())
            Close();
        // Set when OnHide or a build asked for a drop during the tap.
        if (dropPending)
            DropCards();
    }
    Release();
}

const PointerArray<ReportCard>& ReportDialog::PageCards(u16 page) const
{
    return page < pages.Count() ? *pages.At(page) : NoCards;
}

u16 ReportDialog::CardCount() const
{
    u32 count = 0;
    for (const PointerArray<ReportCard>* page : pages)
        count += page->Count();
    // Capped at 65535; for example, 70000 cards report 65535.
    return count > 0xFFFF ? u16(0xFFFF) : u16(count);
}

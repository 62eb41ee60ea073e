/*
 * Shows one help topic as a set of pages leafed through with the page buttons. Run reaches the
 * dialog through the form cache and hands it the topic; ShowTopic rebuilds the pages through
 * LoadBody, which passes each child to ReadChild, and ShowPage then hides every page but the one
 * the buttons name. The pages array holds the HelpPage objects until DeletePages empties it, at a
 * topic change and in the destructor.
 */
#include "app/dialogs/HelpDialog.h"

#include "app/GameApplication.h"
#include "app/controls/PageButtons.h"
#include "app/dialogs/HelpPage.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"
#include "ui/actions/MethodAction.h"
#include "world/rules/World.h"

namespace
{
constexpr const char* PageType = "Page";
} // namespace

const BoundChild HelpDialog::BoundChildren[] = {
    RequiredChild<&HelpDialog::pageButtons>("PageButtons"),
};

const ChildBindings HelpDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

HelpDialog::HelpDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new MethodAction<HelpDialog>("ShowPage", this, &HelpDialog::ShowPage));
}

HelpDialog::~HelpDialog()
{
    DeletePages();
}

void HelpDialog::DeletePages()
{
    // Empties from the last index down, deleting each page as it is removed.
    while (!pages.IsEmpty())
        delete pages.RemoveAt(u16(pages.Count() - 1));
}

void HelpDialog::BindChildren()
{
    CommonDialog::BindChildren();
    // Each change of the page buttons runs ShowPage through the "ShowPage" action registered in
    // the constructor.
    pageButtons->ConnectDefault(FindAction("ShowPage"));
}

bool HelpDialog::ReadChild(const Node& node)
{
    if (!node.IsType(PageType))
        return CommonDialog::ReadChild(node);
    auto* page = new HelpPage(this, node);
    // A page that fails to load or bind, or that the array cannot take, is deleted. True is
    // returned either way, so a "Page" entry never reaches the common dialog's reading.
    if (!page->LoadAndBind(node, HelpPage::Bindings) || !pages.Append(page))
        delete page;
    return true;
}

void HelpDialog::Run(const Node* topic)
{
    GameApplication* game = GameApplication::Current();
    if (!topic || !game)
        return;
    Form* form = game->Forms().ShowForm("HelpDialog");
    Heap* heap = Heap::Current();
    // Checked after ShowForm, so making the dialog counts against the free bytes; below the limit
    // the form is hidden again and no topic is shown.
    if (heap && heap->FreeBytes() < heap->LowMemoryLimit())
    {
        game->Forms().HideForm("HelpDialog");
        if (World* world = World::Current())
            (void)world->ShowMessage("NotEnoughMemory", 0);
        return;
    }
    if (auto* help = dynamic_cast<HelpDialog*>(form))
        help->ShowTopic(*topic);
}

bool HelpDialog::HasPages(const Node& topic)
{
    for (u16 i = 0; i < topic.ChildCount(); ++i)
        if (topic.Child(i)->IsType(PageType))
            return true;
    return false;
}

void HelpDialog::ShowTopic(const Node& topic)
{
    // The same record as the shown topic only reopens: the pages and the buttons' page stay as
    // they were.
    if (&topic == currentTopic)
    {
        Open();
        return;
    }
    // Checked first: a topic without pages leaves the dialog as it is, so that the topic shown
    // before reopens whole.
    if (!HasPages(topic) || IsIncomplete())
    {
        if (World* world = World::Current())
            (void)world->ShowMessage("NoHelp", 0);
        return;
    }
    // Cleared before the pages go, so a topic whose pages all fail to load leaves no current
    // topic. Showing it again then rebuilds instead of reopening an empty dialog.
    currentTopic = nullptr;
    DeletePages();
    title = topic.GetText(0);
    LoadBody(topic);
    if (pages.IsEmpty())
    {
        if (World* world = World::Current())
            (void)world->ShowMessage("NoHelp", 0);
        return;
    }
    pageButtons->SetPage(1);
    pageButtons->SetPageCount(pages.Count());
    pageButtons->SetVisible(pages.Count() > 1);
    currentTopic = &topic;
    ShowPage();
    Open();
}

void HelpDialog::ShowPage()
{
    if (pages.IsEmpty() || !pageButtons)
        return;
    // The buttons count from 1: page 0 maps to the first page and a page past the count to the
    // last. Example: with 3 pages, page 5 shows index 2.
    u16 shown = pageButtons->Page() > 0 ? u16(pageButtons->Page() - 1) : 0;
    if (shown >= pages.Count())
        shown = u16(pages.Count() - 1);
    for (u16 i = 0; i < pages.Count(); ++i)
        if (i != shown)
            pages.At(i)->Hide();
    HelpPage* page = pages.At(shown);
    const char* pageCaption = page->GetCaption();
    // A null or empty page caption falls back to the topic's title.
    SetCaption(pageCaption && pageCaption[0] ? pageCaption : title);
    page->Show();
}

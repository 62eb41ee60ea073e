/*
 * Serves a player's council over the console: HandleLine splits the line, reaches the council
 * through the player, and hands each command to the council, an advisor or a private helper. List,
 * Info and Perform share the proposal ids, which are places in the council's list of all
 * proposals; ProposalById turns an id back into its proposal. Rename and the Unnamed constructor
 * let a service that was made before its player knows its character take its name later.
 */
#include "world/console/CouncilConsole.h"

#include "foundation/text/String.h"
#include "world/console/ConsoleLine.h"
#include "world/console/ServiceNames.h"
#include "world/council/Advisor.h"
#include "world/council/Council.h"
#include "world/council/Proposal.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

#include <utility>

namespace
{

String NameOf(Player* player)
{
    return ServiceNames::PlayerName(player, ".council");
}

// The proposal of that id, or null for an id outside the list (also a word that is no number
// reads as id 0).
Proposal* ProposalById(Council* council, const char* word)
{
    i32 id = String::ToInt(word);
    // Checked against the council's whole proposal list, the one List numbers by, so an id shown
    // there finds the same proposal.
    if (id < 0 || id >= council->GetProposals().Count())
        return nullptr;
    return council->GetProposals().At(u16(id));
}

} // namespace

// The name is made once and handed to the private constructor, which takes both the name and the
// prompt from it.
CouncilConsole::CouncilConsole(Player* player) : CouncilConsole(player, NameOf(player)) {}

CouncilConsole::CouncilConsole(Player* player, String&& name)
    : Service(std::move(name), ServiceNames::Prompt(name)), player(player)
{
}

CouncilConsole::CouncilConsole(Player* player, Unnamed) : Service(String(), String()), player(player) {}

CouncilConsole::~CouncilConsole() = default;

void CouncilConsole::Rename()
{
    // The prompt is made from the name before SetName moves the name into the service.
    String name = NameOf(player);
    SetDescription(ServiceNames::Prompt(name));
    SetName(std::move(name));
}

Council* CouncilConsole::TheCouncil() const
{
    // With no player there is no council, and HandleLine then answers nothing.
    return player ? &player->GetCouncil() : nullptr;
}

void CouncilConsole::HandleLine(ServiceSession& session, const char* text)
{
    ConsoleLine line(text);
    Council* council = TheCouncil();
    if (line.Count() == 0 || !council)
        return;
    if (line.Is(0, "convoke"))
    {
        council->Convoke();
        SendTo(session, "OK");
    }
    else if (line.Is(0, "advise"))
    {
        if (line.Count() < 2)
            SendTo(session, "usage: advise <advisor>");
        else if (Advisor* advisor = council->FindAdvisor(line.Word(1)))
            SendTo(session, advisor->GetAdvice().CStr());
        else
            SendTo(session, "advisor not found");
    }
    else if (line.Is(0, "needs"))
    {
        // Without an advisor the council's needs are shown; with one, that advisor's needs.
        if (line.Count() < 2)
            SendTo(session, council->GetNeeds().ToText().CStr());
        else if (Advisor* advisor = council->FindAdvisor(line.Word(1)))
            SendTo(session, advisor->GetNeeds().ToText().CStr());
        else
            SendTo(session, "advisor not found");
    }
    else if (line.Is(0, "list"))
        List(session, line.Count() >= 2 ? line.Word(1) : nullptr);
    else if (line.Is(0, "info"))
    {
        if (line.Count() < 2)
            SendTo(session, "usage: info <proposal id>");
        else
            Info(session, line.Word(1));
    }
    else if (line.Is(0, "perform"))
        Perform(session, line.Count() >= 2, line.Word(1));
    else
        SendTo(session, "command not recognized");
}

void CouncilConsole::List(ServiceSession& session, const char* key)
{
    Council* council = TheCouncil();
    Advisor* advisor = key ? council->FindAdvisor(key) : nullptr;
    // A key that names no advisor falls back to the council's own prior and final lists.
    PointerArray<Proposal> prior = advisor ? advisor->GetPriorProposals() : council->GetPrior();
    PointerArray<Proposal> final = advisor ? advisor->GetFinalProposals() : council->GetFinal();
    String text;
    (void)text.Format("%d prior proposals", int(prior.Count()));
    SendTo(session, text.CStr());
    // Pass 0 sends the prior proposals under the header already sent; pass 1 first sends the final
    // header.
    for (int pass = 0; pass < 2; pass++)
    {
        if (pass == 1)
        {
            (void)text.Format("%d final proposals", int(final.Count()));
            SendTo(session, text.CStr());
        }
        // Each line shows the proposal's place in the council's full list, which is the id that
        // info and perform take, then its rating in percent.
        for (Proposal* proposal : pass == 0 ? prior : final)
        {
            (void)text.Format("[%2d] [%3d%%] %s", int(council->GetProposals().IndexOf(proposal)),
                              int(proposal->GetRating()), proposal->GetTitle().CStr());
            SendTo(session, text.CStr());
        }
    }
}

void CouncilConsole::Info(ServiceSession& session, const char* id)
{
    Council* council = TheCouncil();
    Proposal* proposal = ProposalById(council, id);
    if (!proposal)
    {
        SendTo(session, "invalid proposal id");
        return;
    }
    SendTo(session, proposal->GetTitle().CStr());
    String text;
    Advisor* advisor = proposal->GetAdvisor();
    (void)text.Format("proposed by %s", advisor ? advisor->GetCaption().CStr() : "");
    SendTo(session, text.CStr());
    (void)text.Format("rating: %d%%", int(proposal->GetRating()));
    SendTo(session, text.CStr());
    SendTo(session, proposal->GetDescription().CStr());
}

void CouncilConsole::Perform(ServiceSession& session, bool withId, const char* id)
{
    Council* council = TheCouncil();
    // The proposals act for the player: only during its own open turn.
    if (player != CurrentPlayer() || player->GetTurnDone())
    {
        SendTo(session, "not this player's turn");
        return;
    }
    if (!withId)
    {
        // A whole computer turn; a deliberation that acted on nothing leaves the turn open, as a
        // person's turn stays open after a refused action.
        (void)council->Deliberate();
        return;
    }
    // A word that is no number reads as id 0, so it names the first proposal when there is one; a
    // performed proposal gets no reply.
    Proposal* proposal = ProposalById(council, id);
    if (!proposal)
    {
        SendTo(session, "usage: perform [<index>]");
        return;
    }
    (void)proposal->Perform();
}

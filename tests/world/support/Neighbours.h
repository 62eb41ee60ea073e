#pragma once

// A small game on the Vale: two neighbours, Anna at her turn and Carl; the council's and the
// actions' tests play on it.

#include "tests/world/support/PlayerFixture.h"
#include "world/council/Advisor.h"
#include "world/council/Council.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/players/HumanPlayer.h"

// Anna owns Ash (a fortress) and Birch and stands on Ash with 10 knights; Carl owns Cedar, next to
// Birch. Anna's turn is open; she plays as a human where asked, else as a computer player.
struct Neighbours
{
    explicit Neighbours(bool humanAnna = false)
    {
        anna = humanAnna ? game.session().Add(new HumanPlayer(game.world().FindCharacter("North.Anna"),
                                                              game.world().FindDifficulty("Easy")))
                         : game.AddPlayer("North.Anna");
        carl = game.AddPlayer("South.Carl");
        for (Land* land : game.vale()->GetLands())
            land->GetGuard().Clear();
        anna->AddLand(game.land("Ash"));
        anna->AddLand(game.land("Birch"));
        carl->AddLand(game.land("Cedar"));
        game.session().current = anna;
        anna->SetLocation(game.land("Ash"));
        anna->GetCampaign().Set(0, 10);
        anna->UpdateMarket();
    }
    Advisor* advisor(const char* key) { return anna->GetCouncil().FindAdvisor(key); }
    u16 GuardsOnOwnLands()
    {
        return u16(game.land("Ash")->GetGuard().TotalCount() + game.land("Birch")->GetGuard().TotalCount());
    }

    PlayerFixture game;
    Player* anna;
    Player* carl;
};

/*
 * Tests the incident kinds a world loads from its documents and the arithmetic each kind applies
 * to a land: population, troop and production changes, desertion from unpaid upkeep, and revolts.
 * The Struck fixture builds a game from an incidents document, gives Anna the lands Ash and Dune,
 * and empties Dune's guard. Its Apply runs an incident on Dune and hands back the record posted to
 * Anna, or null when the incident posted none. Each test reads the numbers it checks back from the
 * land, its guard and that record.
 */
#include "tests/world/support/PlayerFixture.h"
#include "world/economy/ProductStock.h"
#include "world/incidents/IncidentFactory.h"
#include "world/incidents/NegativeIncident.h"
#include "world/incidents/PenaltyIncident.h"
#include "world/incidents/PositiveIncident.h"
#include "world/incidents/RevoltIncident.h"
#include "world/map/Map.h"
#include "world/records/IncidentRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The incident applied to Dune, which Anna owns (she stands in Ash); the record it posted.
struct Struck
{
    PlayerFixture game;
    TestPlayer* anna;
    Land* dune;

    explicit Struck(const std::string& incidents) : game(incidents)
    {
        anna = game.AddPlayer("North.Anna");
        dune = game.land("Dune");
        anna->AddLand(game.land("Ash"));
        anna->AddLand(dune);
        anna->SetLocation(game.land("Ash"));
        // Dune starts with no troops, so each test sets only the guard slots it checks.
        dune->GetGuard().Clear();
    }

    IncidentType* Incident(const char* id) { return game.world().FindIncident(id); }
    IncidentRecord* Apply(const char* id)
    {
        // The record count is taken before Apply, so a new record, if any, sits at index before;
        // an unchanged count means nothing was reported.
        u16 before = anna->GetRecords().Count();
        Incident(id)->Apply(*dune);
        if (anna->GetRecords().Count() == before)
            return nullptr;
        return static_cast<IncidentRecord*>(anna->GetRecords().At(before));
    }
};

} // namespace

TEST(IncidentTest, TheWorldLoadsTheFourKindsOnly)
{
    PlayerFixture game;
    const char* loaded[] = {"Plague",  "Mutiny",    "Drought",  "Boom",  "Volunteers",
                            "Harvest", "Desertion", "Uprising", "Revolt"};
    // The standard document defines nine incidents, but the factory knows only four kinds. Lookups
    // match exact text, so "negative" finds no kind.
    EXPECT_EQ(game.world().GetIncidents().Count(), 9);
    for (const char* id : loaded)
        EXPECT_NE(game.world().FindIncident(id), nullptr) << id;
    EXPECT_EQ(game.world().FindIncident("Miracle"), nullptr);
    EXPECT_NE(dynamic_cast<RevoltIncident*>(game.world().FindIncident("Revolt")), nullptr);
    EXPECT_NE(dynamic_cast<PenaltyIncident*>(game.world().FindIncident("Desertion")), nullptr);
    EXPECT_EQ(IncidentFactory::Find("Wonder"), nullptr);
    EXPECT_EQ(IncidentFactory::Find("negative"), nullptr);
    EXPECT_EQ(IncidentFactory::Count(), 4);
    EXPECT_STREQ(IncidentFactory::At(3)->GetKind(), "Revolt");
}

// People are lost in percent of the population (computed in 32 bits), at least one and never more
// than live there; a loss larger than a signed 16-bit amount stays a loss.
TEST(IncidentTest, APopulationLossTakesAtLeastOneAndAtMostEveryone)
{
    struct Case
    {
        u16 population;
        u8 percent;
        u16 lost;
    };
    // Worked cases: 10 people at 5 % gives 0.5, raised to 1. 20000 at 5 % gives 1000. 35000 at 255
    // % gives 89250, kept to the 35000 who live there.
    const Case cases[] = {
        {10, 5, 1}, {1000, 5, 50}, {20000, 5, 1000}, {35000, 100, 35000}, {35000, 255, 35000}};
    for (const Case& c : cases)
    {
        Struck struck("Incidents { Loss : Negative { Caption (\"%s\"); Likehood (10); PopulationLoss (" +
                      std::to_string(c.percent) + "); } }");
        // Ash holds up to 35400 people.
        Land* ash = struck.game.land("Ash");
        // AddPopulation takes an i16, so Ash is first emptied and then filled in two steps. For
        // 35000 that is 32767 plus 2233.
        ash->AddPopulation(-32767);
        ash->AddPopulation(i16(c.population > 32767 ? 32767 : c.population));
        ash->AddPopulation(i16(c.population > 32767 ? c.population - 32767 : 0));
        ASSERT_EQ(ash->GetPopulation(), c.population);
        struck.Incident("Loss")->Apply(*ash);
        ASSERT_EQ(struck.anna->GetRecords().Count(), 1);
        auto* record = static_cast<IncidentRecord*>(struck.anna->GetRecords().At(0));
        EXPECT_EQ(record->GetValue(), c.lost) << c.population << " " << int(c.percent);
        EXPECT_EQ(ash->GetPopulation(), c.population - c.lost) << c.population << " " << int(c.percent);
    }
}

TEST(IncidentTest, APopulationGainStopsAtTheMaximum)
{
    struct Case
    {
        u16 population;
        u8 percent;
        u16 gained;
    };
    // 20000 at 100 % would add 20000, but only 15400 fits below Ash's maximum of 35400. 30000 at
    // 255 % stops after 5400.
    const Case cases[] = {{10, 5, 1}, {1000, 10, 100}, {20000, 100, 15400}, {30000, 255, 5400}};
    for (const Case& c : cases)
    {
        Struck struck("Incidents { Gain : Positive { Likehood (10); PopulationGain (" +
                      std::to_string(c.percent) + "); } }");
        Land* ash = struck.game.land("Ash");
        ash->AddPopulation(-32767);
        ash->AddPopulation(i16(c.population));
        struck.Incident("Gain")->Apply(*ash);
        ASSERT_EQ(struck.anna->GetRecords().Count(), 1);
        auto* record = static_cast<IncidentRecord*>(struck.anna->GetRecords().At(0));
        EXPECT_EQ(record->GetValue(), c.gained) << c.population << " " << int(c.percent);
        EXPECT_EQ(ash->GetPopulation(), c.population + c.gained) << c.population << " " << int(c.percent);
    }
}

TEST(IncidentTest, TroopLossesAndGainsAreComputedPerCountWithoutWrapping)
{
    struct Case
    {
        const char* kind;
        const char* key;
        u8 percent;
        u16 guard;
        u16 after;
    };
    // The percentages work on guard slot 2 by count. 10000 at 50 % loses or gains 5000, and a 200
    // % loss floors at 0. A 100 % gain on 40000 stops at 65535 instead of wrapping round to 14464.
    const Case cases[] = {
        {"Negative", "MilitaryLoss", 10, 3, 0},         {"Negative", "MilitaryLoss", 10, 30, 27},
        {"Negative", "MilitaryLoss", 50, 10000, 5000},  {"Negative", "MilitaryLoss", 200, 500, 0},
        {"Positive", "MilitaryGain", 10, 5, 10},        {"Positive", "MilitaryGain", 10, 30, 33},
        {"Positive", "MilitaryGain", 50, 10000, 15000}, {"Positive", "MilitaryGain", 100, 40000, 65535},
    };
    for (const Case& c : cases)
    {
        Struck struck(std::string("Incidents { Change : ") + c.kind + " { Likehood (10); " + c.key + " (" +
                      std::to_string(c.percent) + "); } }");
        struck.dune->GetGuard().Set(2, c.guard);
        // The likelihood equals the document's Likehood value, 10, for both kinds here.
        EXPECT_EQ(struck.Incident("Change")->Likelihood(*struck.dune), 10);
        IncidentRecord* record = struck.Apply("Change");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(struck.dune->GetGuard().Get(2), c.after) << c.key << " " << c.guard;
        // The record stores the size of the change as a positive count, whichever way the guard
        // moved.
        u16 change = c.after > c.guard ? u16(c.after - c.guard) : u16(c.guard - c.after);
        EXPECT_EQ(record->GetArmy().Get(2), change) << c.key << " " << c.guard;
    }
}

TEST(IncidentTest, ProductionLevelsMoveWithinTheirBounds)
{
    Struck struck(
        "Incidents { Harvest : Positive { Likehood (10); Production (Farm); ProductionGain (150); } "
        "Drought : Negative { Likehood (10); Production (Farm); ProductionLoss (130); } }");
    Land* ash = struck.game.land("Ash");
    // Worked numbers: the harvest adds 150 to the level of 120 but stops at 200, where its
    // likelihood drops to 0. The drought then takes 130 from 200, leaving 70.
    ash->SetProductionLevel(120);
    u16 before = ash->GetProduction().FindByName("Farm")->GetQuantity();
    IncidentType* harvest = struck.Incident("Harvest");
    EXPECT_EQ(harvest->Likelihood(*ash), 10);
    harvest->Apply(*ash);
    EXPECT_EQ(ash->GetProductionLevel(), 200);
    auto* record = static_cast<IncidentRecord*>(struck.anna->GetRecords().At(0));
    // The record's farm entry carries exactly the extra output the harvest gave Ash.
    EXPECT_EQ(record->GetProduction().FindByName("Farm")->GetQuantity(),
              ash->GetProduction().FindByName("Farm")->GetQuantity() - before);
    EXPECT_EQ(harvest->Likelihood(*ash), 0);

    struck.Incident("Drought")->Apply(*ash);
    EXPECT_EQ(ash->GetProductionLevel(), 70);
    // A land that yields no farm produce can neither gain nor lose it.
    EXPECT_EQ(harvest->Likelihood(*struck.game.land("Birch")), 0);
    EXPECT_EQ(struck.Incident("Drought")->Likelihood(*struck.game.land("Birch")), 0);
}

TEST(IncidentTest, DesertionFollowsTheUnpaidShareOfTheUpkeep)
{
    struct Case
    {
        u16 shortage;
        u16 upkeep;
        u8 ratio;
        u8 percent;
    };
    // Worked cases: 5 unpaid of 10 at ratio 50 gives 25. A shortage beyond the upkeep counts as
    // the whole upkeep, so 300 of 10 at ratio 50 gives 50. The result stops at 100, and zero
    // upkeep gives 0 rather than a division.
    const Case cases[] = {{5, 10, 50, 25},     {0, 10, 50, 0}, {10, 10, 100, 100},  {300, 10, 50, 50},
                          {300, 10, 200, 100}, {5, 0, 50, 0},  {65535, 1, 255, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(PenaltyIncident::PenaltyPercent(c.shortage, c.upkeep, c.ratio), c.percent)
            << c.shortage << " " << c.upkeep << " " << int(c.ratio);

    // Five knights eat 10 food; 5 of it was not paid; PenaltyRatio 50: a quarter deserts.
    Struck struck(StandardIncidents);
    IncidentType* desertion = struck.Incident("Desertion");
    struck.dune->GetGuard().Set(2, 40);
    // With no upkeep owed anywhere, Dune's 40 troops in slot 2 give no chance of desertion.
    EXPECT_EQ(desertion->Likelihood(*struck.dune), 0);
    struck.game.land("Ash")->GetGuard().Clear();
    struck.game.land("Ash")->GetGuard().Set(0, 5);
    struck.anna->GetShortage().Set(2, 5);
    EXPECT_EQ(desertion->Likelihood(*struck.dune), 20);
    IncidentRecord* record = struck.Apply("Desertion");
    ASSERT_NE(record, nullptr);
    // A quarter of 40 is 10: the guard falls to 30 and the record carries the 10 who left.
    EXPECT_EQ(struck.dune->GetGuard().Get(2), 30);
    EXPECT_EQ(record->GetArmy().Get(2), 10);
    EXPECT_STREQ(record->GetText().CStr(), "Desertion in Dune");

    // Without any upkeep of the resource left nobody deserts and nothing is reported.
    struck.game.land("Ash")->GetGuard().Clear();
    // With Ash's guard cleared nothing is owed, so Apply posts no record and Dune keeps its 30.
    EXPECT_EQ(struck.Apply("Desertion"), nullptr);
    EXPECT_EQ(struck.dune->GetGuard().Get(2), 30);
}

TEST(IncidentTest, ARevoltFreesTheLandWithHalfItsGuard)
{
    Struck struck(StandardIncidents);
    IncidentType* uprising = struck.Incident("Uprising");
    // No guard at all: the revolt chance is 100 %.
    EXPECT_EQ(uprising->Likelihood(*struck.dune), 50);
    // Ash and Cedar both give a likelihood of 0 on the same uprising, while the unguarded Dune
    // gives 50.
    EXPECT_EQ(uprising->Likelihood(*struck.game.land("Ash")), 0);
    EXPECT_EQ(uprising->Likelihood(*struck.game.land("Cedar")), 0);
    // The turn is set so the intelligence Anna keeps about the lost land can be checked against
    // it.
    struck.game.session().turn = 6;
    struck.dune->GetGuard().Set(0, 9);
    IncidentRecord* record = struck.Apply("Uprising");
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->GetText().CStr(), "Dune rises");
    EXPECT_EQ(struck.dune->GetOwner(), nullptr);
    // A guard of 9 is halved with truncation to 4; that 4 is what stays, what the record reports
    // and what Anna's intelligence holds.
    EXPECT_EQ(struck.dune->GetGuard().Get(0), 4);
    EXPECT_EQ(record->GetArmy().Get(0), 4);
    EXPECT_FALSE(struck.anna->GetLands().Contains(struck.dune));
    LandIntel* known = struck.anna->GetIntelligence().Find(struck.dune);
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->GetArmy().Get(0), 4);
    EXPECT_EQ(known->GetTurn(), 6);
}

/*
 * Supplies the standard world text and small helpers, and builds a World from parsed documents.
 * Each text is parsed into a Document added to one Library, then a WorldInfo made from null
 * arguments backs the World. The destructor resets members in the reverse of their setup, world
 * first and registry last. Reload rebuilds only the World, over the same info and library.
 */
#include "tests/world/support/TestWorld.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/streams/MemoryStream.h"

// Parsed as a data tree with a Messages section, the Entities the world is built from, the battle
// field, the field scale and the settings.
const char* const StandardWorld = R"(
Messages {
    EndTurn ("End turn", "End your turn now?");
    NoCampaign ("Campaign", "You have no campaign army.", "Pictures.NoCampaign");
}
Entities {
    Graphics {
        ShadowCharacter ("Portraits.Shadow");
        FreeFlag ("Flags.Free");
    }
    Icons {
        FreeLand ("Icons.Free");
    }
    Stock {
        Gold { Name ("Gold coins"); MaxQuantity (9999); }
        Wood { MaxQuantity (500); Purpose (spInputs); }
        Food { MaxQuantity (800); Purpose (spUpkeep); }
        Iron { Purpose (SPARMOR); }
    }
    Production {
        Forest : Wood { Cost (3); AvgQuantity (10); Output (2); }
        Farm : Food { AvgQuantity (20); }
        Mine : Iron { Output; }
        Ghost : Nothing { AvgQuantity (1); }
    }
    Skills {
        Combat ("Combat");
        Spy ("Spying");
        Diplomacy ("Diplomacy");
        Trade ("Trade");
        Construction ("Building");
    }
    Nations {
        North ("The North") { Icon ("Nations.North"); Flag ("Flags.North"); }
        South { Name ("The South"); Animation (Riders); Architecture (Stone); }
    }
    Characters {
        North {
            Anna { Skills { Combat (3); Trade (2); } }
            Bert { Picture ("Portraits.Bert"); }
        }
        South {
            Anna ("Anna of the South");
            Carl { Skills { Combat (4); Spy (4); Wisdom (2); } }
        }
    }
    Shields {
        Leather { Strength (2); }
        Plate { Strength (5); }
    }
    Weapons {
        Sword { Damage (10) { Leather (12); Plate (6); Cloth (3); } }
        Bow { Damage (4); }
    }
    Military {
        Knight {
            Cost { Gold (50); Iron (2); }
            Scrap { Gold (10); }
            Upkeep { Food (2); }
            Shield (Plate); Weapon (Sword);
            Strength (4); Speed (5); Attack (6); Defense (5); MaxNumber (100);
            Sounds { Attack ("Battle.Clash"); Fall ("Battle.Fall"); }
        }
        Elite { Cost { Gold (100); } Speed (1); Latency (3); MaxUnits (2); Position (fpBack); }
        Archer { Cost { Gold (20); Wood (5); Stone (9); } Speed (4); Weapon (Bow); Shield (Cloth); Range (6); Position (fpFront); }
    }
    Diplomacy {
        War { Rating (0, 29); AllowAttack; AllowRobbery (true); Alteration { Attack (-10); Turn (1); } }
        Hostile { Rating (30, 49); AllowRobbery (True); }
        Friendly { Rating (50, 69); TradePact; }
        Alliance { Rating (70); TradePact; ShareScout; AllowPass (yes); }
    }
    Difficulty {
        Easy {
            Name ("Easy");
            Stock { Gold (1000); Wood (50); }
            Campaign { Knight (10); }
            Guard { Archer (5); Dragon (3); }
            Moves (3); ExtraPrice (5); RecruitGuard (300);
        }
        CPU { Stock { Gold (800); } }
    }
}
BattleField {
    CellSize (24, 24, 4);
    Step (10, -6);
    FieldSize (20);
    MaxUnits (6);
    DefaultAnimation (Men);
    DefaultArchitecture (Wood);
}
FieldScale (150, 100);
Settings {
    MaxGift (500);
    DefaultRating (40);
}
)";

Stock MakeStock(u16 gold, u16 wood, u16 food, u16 iron)
{
    Stock stock;
    // Slots follow the order of the Stock section in StandardWorld: 0 gold, 1 wood, 2 food, 3
    // iron; in another world the same indices name other goods.
    stock.Set(0, gold);
    stock.Set(1, wood);
    stock.Set(2, food);
    stock.Set(3, iron);
    return stock;
}

Army MakeArmy(u16 knights, u16 elites, u16 archers)
{
    Army army;
    // Slots follow the Military section's order: Knight, Elite, Archer.
    army.Set(0, knights);
    army.Set(1, elites);
    army.Set(2, archers);
    return army;
}

Document* ParseDocument(const std::string& text)
{
    MemoryStream stream;
    (void)stream.Write(text.data(), u32(text.size()));
    // The stream is rewound so the Document reads from the start of the written text; the caller
    // owns the result.
    stream.Rewind();
    return new Document(stream);
}

TestWorld::TestWorld(const std::vector<std::string>& documents) : lib(std::make_unique<Library>())
{
    // A test drawing pictures may have made the one registry already.
    if (!DataBlockRegistry::Current())
        registry = std::make_unique<HeapDataBlockRegistry>();
    for (const std::string& text : documents)
        lib->AddDocument(ParseDocument(text));
    // Comes only after the library holds every document.
    info = std::make_unique<WorldInfo>(nullptr, static_cast<const Node*>(nullptr));
    built = std::make_unique<World>(info.get());
}

TestWorld::~TestWorld()
{
    built.reset();
    info.reset();
    lib.reset();
    // The registry is null when another one already existed, so only a registry made here is
    // released.
    registry.reset();
}

void TestWorld::Reload()
{
    // The old World is deleted before the new one is made, since only one world exists at a time.
    built.reset();
    built = std::make_unique<World>(info.get());
}

/*
 * Makes the two-player world from record text and later adds lands from records loaded the same
 * way. On destruction it frees the session, the lands, the world and the info in turn.
 */
#include "tests/app/support/TwoPlayerWorld.h"

#include "foundation/datatree/Node.h"
#include "tests/ui/support/UiHarness.h"

void TwoPlayerWorld::MakeWorld(UiHarness& harness, const char* records)
{
    // Kept for MakeLand, which therefore needs MakeWorld to have run first.
    recordsHarness = &harness;
    WorldResources::Install(&resources);
    harness.Load(records);
    info = std::make_unique<WorldInfo>(nullptr, static_cast<const Node*>(nullptr));
    world = std::make_unique<World>(info.get());
    session = std::make_unique<TestSession>();
    anna = session->Add(new TestPlayer(world->FindCharacter("North.Anna"), world->FindDifficulty("Easy")));
    carl = session->Add(new TestPlayer(world->FindCharacter("South.Carl"), world->FindDifficulty("Easy")));
}

TwoPlayerWorld::~TwoPlayerWorld()
{
    session.reset();
    lands.DeleteAll();
    // The world was made over info.get(), so info is freed after it.
    world.reset();
    info.reset();
}

Land* TwoPlayerWorld::MakeLand(const char* record)
{
    const Node* node = recordsHarness->Load(record);
    return lands.Adopt(new Land(node));
}

#pragma once

// The one place where the application installs the hooks by which the layers below reach it, in
// this order:
//   ApplicationHooks   the object store's ApplicationHook (made before the object store, gone
//                      after it; the Application it makes is its own ScreenApplication and
//                      SystemEventTarget);
//   GameResources      the world's pictures, icons and sounds (WorldResources);
//   SessionHost        what the session asks of the application (GameSessionHost);
//   GameScreens        what the world tells the game's screens (GameScreensHost);
//   GameBattleHost     what the battle asks of the screens (BattleHost);
//   FieldBattleRunner  the battle layer's runner of an attack's battles (BattleRunner).
// The destructor removes them in the reverse order. What the hosts and screens installed here
// would ask of a screen that does not exist yet keeps the hooks' own do-nothing answers. The world
// and the foundation install their own (the session is the PlayerSession, the Library the
// NodeEnvironment).
//
// Make one before the object store and delete it after the store; every slot must be empty then
// (a second install is a fault, stopped by Verify).

#include "app/GameBattleHost.h"
#include "app/GameResources.h"
#include "app/GameScreensHost.h"
#include "app/GameSessionHost.h"
#include "battle/core/FieldBattleRunner.h"
#include "ui/app/ApplicationHooks.h"

class GameHooks
{
public:
    GameHooks();
    ~GameHooks() = default;

    GameHooks(const GameHooks&) = delete;
    GameHooks& operator=(const GameHooks&) = delete;

    ApplicationHooks& Application() { return application; }
    GameResources& Resources() { return resources; }
    FieldBattleRunner& Runner() { return runner; }

private:
    // Made in this order, destroyed in the reverse; each hook's destructor uninstalls it.
    ApplicationHooks application;
    GameResources resources;
    GameSessionHost sessionHost;
    GameScreensHost screens;
    GameBattleHost battleHost;
    FieldBattleRunner runner;
};

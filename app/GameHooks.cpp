#include "app/GameHooks.h"

GameHooks::GameHooks()
{
    // ApplicationHooks installed its own as it was made.
    WorldResources::Install(&resources);
    SessionHost::Install(&sessionHost);
    GameScreens::Install(&screens);
    BattleHost::Install(&battleHost);
    BattleRunner::Install(&runner);
}

/*
 * Queues a function of the game application as an event, so it runs later on the main loop.
 */
#include "app/GameRequest.h"

#include "app/GameApplication.h"
#include "ui/app/Application.h"

void GameRequest::Post(Work work)
{
    if (Application* application = Application::Current())
        application->PostEvent(new GameRequest(work));
}

bool GameRequest::Execute()
{
    GameApplication* game = GameApplication::Current();
    // Answers false and skips the work when no game application is current.
    if (!game)
        return false;
    work(*game);
    return true;
}

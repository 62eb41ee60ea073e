#pragma once

// The running game (DialogGame) of the dialogs' fixtures that start one, with its input scripts
// played so that a failed step is a failure of the running test. The fixture that derives from it
// makes the game; the game ends with this base unless the fixture ends it earlier (before what it
// must outlive, such as a log it records into).

#include "tests/app/support/DialogGame.h"

#include <functional>
#include <memory>
#include <string>

class DialogGameFixture
{
public:
    // Plays the script into the main loop; true when it played through.
    bool Play(const std::string& script);
    // Runs the call with the script playing into its modal loops; true when it played through.
    bool PlayDuring(const std::string& script, const std::function<void()>& call);

protected:
    std::unique_ptr<DialogGame> game;
};

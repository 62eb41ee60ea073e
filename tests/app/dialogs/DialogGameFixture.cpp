/*
 * Plays scripts into the fixture's game, turning any error text the harness reports into a failure
 * of the running test while still returning whether the script played through.
 */
#include "tests/app/dialogs/DialogGameFixture.h"

#include <gtest/gtest.h>

bool DialogGameFixture::Play(const std::string& script)
{
    std::string error;
    const bool played = game->Play(script, error);
    EXPECT_EQ(error, "");
    return played;
}

bool DialogGameFixture::PlayDuring(const std::string& script, const std::function<void()>& call)
{
    std::string error;
    const bool played = game->Harness().PlayDuring(script, call, error);
    EXPECT_EQ(error, "");
    return played;
}

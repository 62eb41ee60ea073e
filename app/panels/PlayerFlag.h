#pragma once

// A player's flag as an image shows it: the flag of the player's nation drawn through the player's
// colour, so that two players of one nation can be told apart. The image draws through this
// object's copy of the player's filter, not the player's own, because an image may outlive the
// player (an undo or the game's end deletes the players while cached forms keep their images).
// Whoever owns the image owns its PlayerFlag beside it.

#include "media/filters/BlendFilter.h"

class Image;
class Picture;
class Player;

class PlayerFlag
{
public:
    // The player's flag in the player's colour; with no player (a free land) the given picture,
    // undyed, or nothing.
    void Show(Image* image, const Player* player, Picture* freePicture = nullptr);

private:
    BlendFilter filter{0};
};

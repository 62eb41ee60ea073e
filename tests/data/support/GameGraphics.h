#pragma once

// The game's graphics read from the packed archives by the program's own start-up (GameData over
// GameStartup, with this graphics manager current): the "Scale" ratios, the program's picture sets
// ("System", "Orvenda", "Lumora", "Service"), then the first world's "Graphics" records and the
// World built with the world's resources installed, so that its entities, maps and blueprints hold
// real pictures.
//
// The members go in reverse order: the archives' files first, then the world's data (which holds
// pictures the resources made, and the block registry), the resources and last the manager.

#include "app/GameData.h"
#include "app/GameResources.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/data/support/ArtArchives.h"

#include <filesystem>
#include <string>
#include <vector>

class GameGraphics
{
public:
    // Installs the world's resources and mounts the archives; nothing is read yet.
    explicit GameGraphics(const std::vector<std::filesystem::path>& archives);

    GameGraphics(const GameGraphics&) = delete;
    GameGraphics& operator=(const GameGraphics&) = delete;

    // Reads everything; empty when it all loaded, else what was missing.
    std::string Load();

    GraphicsManager manager;
    GameResources resources;
    GameData data;
    ArtArchives mounted;
};

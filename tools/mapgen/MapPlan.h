#pragma once

#include <string>
#include <vector>

// What the map generator needs from a map's "Map.dat": the keys the game reads too (the size,
// the number of lands and the names of the files the generator writes), and the map's
// "Generator" record, which only this tool reads. The game ignores that record.
struct MapPlan
{
    struct GuardRange
    {
        std::string unitType;
        int minimum = 0;
        int maximum = 0;
    };

    struct Title
    {
        std::string scenery;
        std::string format;
    };

    std::string id;
    int width = 0;
    int height = 0;
    int landsCount = 0;
    std::string outlineFile;
    std::string landsFile;
    std::string bitmapFile;
    std::string thumbFile;

    unsigned seed = 0;
    std::vector<std::string> nations;
    std::vector<std::string> coastSceneries;
    std::vector<std::string> inlandSceneries;
    std::vector<std::string> products;
    std::vector<std::string> fortresses;
    int fortressLands = 0;
    std::vector<GuardRange> guard;
    std::vector<Title> titles;
};

// Reads the map's first record from the text of a "Map.dat". Refuses (false, with a message
// naming the line or the key) text that the game's parser would read differently than it
// looks, and plans that cannot make a playable map.
[[nodiscard]] bool ReadMapPlan(const std::string& text, MapPlan& plan, std::string& error);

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
    // The background picture beyond the map picture ("Canvas"); empty when the map names none.
    std::string canvasFile;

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

// Reads the map's first record from the text of a "Map.dat" with the game's data-tree reader.
// Refuses (false, with a message naming the line or the key) text for which that reader warns
// (the game would read it differently than it looks), identifiers that would not read back as
// written from the lands document, guards beyond what a land holds, and plans that cannot make a
// playable map. The framework heap must be installed.
[[nodiscard]] bool ReadMapPlan(const std::string& text, MapPlan& plan, std::string& error);

// A name of a file in the output folder: not empty, "." or "..", without a slash, a backslash or a
// control character.
bool IsPlainFileName(const std::string& name);
// The files the plan names must be plain names, differ from each other and from the map's own
// document (mapFileName, the name without its folder), ignoring case.
[[nodiscard]] bool CheckOutputNames(const MapPlan& plan, const std::string& mapFileName, std::string& error);

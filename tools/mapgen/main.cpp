// mapgen: makes a map's lands from its "Map.dat".
//
//   mapgen MAP_DAT OUT_DIR
//
// Reads the map's size, number of lands, file names and its "Generator" record, cuts the area
// into lands and writes the outline file, the lands document and the map pictures named there
// into OUT_DIR. Each file is written under a fresh temporary name and renamed when complete.
// Map.dat is read with the game's data-tree reader, and anything it would warn about is refused.

#include "foundation/memory/MallocHeap.h"
#include "platform/host/files/HostFileSystem.h"
#include "tools/common/CommandLine.h"
#include "tools/mapgen/MapFiles.h"
#include "tools/mapgen/MapGenerator.h"
#include "tools/mapgen/MapPlan.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{
const char* const Usage =
    "usage: mapgen MAP_DAT OUT_DIR\n"
    "Makes a map's lands, outline file and pictures from its Map.dat into OUT_DIR, reading Map.dat\n"
    "with the game's own reader: anything `datatree check` warns about is refused.\n"
    "Exit codes: 0 done, 1 the work failed, 2 a wrong command line.\n";

// Writes the file whole: the previous file or the complete new one remains whatever fails.
bool WriteFile(const std::filesystem::path& path, const void* data, size_t size)
{
    if (size > 0xFFFFFFFFu || !HostFileSystem::WriteWhole(path.string().c_str(), data, u32(size)))
    {
        std::cerr << "mapgen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (CommandLine::AsksForHelp(argc, argv))
        return CommandLine::Help(Usage);
    for (int i = 1; i < argc; ++i)
    {
        if (argv[i][0] == '-')
            return CommandLine::Misuse("mapgen", std::string("unknown option ") + argv[i]);
    }
    if (argc != 3)
        return CommandLine::Misuse("mapgen", argc < 3 ? "needs MAP_DAT and OUT_DIR" : "too many arguments");
    MallocHeap heap;
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
    {
        std::cerr << "mapgen: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();

    MapPlan plan;
    std::string error;
    if (!ReadMapPlan(buffer.str(), plan, error))
    {
        std::cerr << "mapgen: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    if (!CheckOutputNames(plan, std::filesystem::path(argv[1]).filename().string(), error))
    {
        std::cerr << "mapgen: " << argv[1] << ": " << error << "\n";
        return 1;
    }

    GeneratedMap map;
    MapGenerator generator(plan);
    if (!generator.Generate(map, error))
    {
        std::cerr << "mapgen: " << argv[1] << ": " << error << "\n";
        return 1;
    }

    std::filesystem::path folder(argv[2]);
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    std::vector<uint8_t> outline = OutlineBytes(map);
    std::string lands = LandsDocument(map, plan);
    std::vector<uint8_t> bitmap = BitmapBytes(map, plan, 1);
    bool written = WriteFile(folder / plan.outlineFile, outline.data(), outline.size()) &&
                   WriteFile(folder / plan.landsFile, lands.data(), lands.size()) &&
                   WriteFile(folder / plan.bitmapFile, bitmap.data(), bitmap.size());
    if (written && !plan.thumbFile.empty())
    {
        // The thumb is a picture of the design size (about 190 pixels): a 240-wide screen halves it.
        int shrink = (std::max(plan.width, plan.height) + 191) / 192;
        std::vector<uint8_t> thumb = ThumbBytes(map, shrink);
        written = WriteFile(folder / plan.thumbFile, thumb.data(), thumb.size());
    }
    if (written && !plan.canvasFile.empty())
    {
        std::vector<uint8_t> tile = SeaTileBytes(plan);
        written = WriteFile(folder / plan.canvasFile, tile.data(), tile.size());
    }
    if (!written)
        return 1;
    std::printf("%s: %d lands on %d x %d\n", plan.id.c_str(), static_cast<int>(map.lands.size()), plan.width,
                plan.height);
    return 0;
}

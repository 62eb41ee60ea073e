// artgen: makes the game's pictures, icons and fonts from our own drawing code and sources.
//
//   artgen system OUT_ROOT --fonts DIR --sources DIR [--sheets DIR]
//   artgen world OUT_WORLD --fonts DIR --sources DIR [--sheets DIR]
//
// "system" writes the program's picture sets below OUT_ROOT/Graphics and their records into
// OUT_ROOT/Data/Graphics.dat; "world" writes a world's sets below OUT_WORLD/Graphics and its
// "Graphics" record into OUT_WORLD/Data/Graphics.dat. With --sheets, one contact sheet per set
// is written there as well. "world" also draws each blueprint's plan and state icons into its
// folder below OUT_WORLD/Blueprints. The same sources always give the same bytes.

#include "foundation/memory/MallocHeap.h"
#include "tools/artgen/ArtContext.h"
#include "tools/artgen/BlueprintArt.h"
#include "tools/artgen/Typeface.h"
#include "tools/common/CommandLine.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace
{

const char* const Usage =
    "usage: artgen system|world OUT --fonts DIR --sources DIR [--sheets DIR]\n"
    "system draws the program's picture sets below OUT/Graphics and their records into\n"
    "OUT/Data/Graphics.dat; world draws a world's sets, its Graphics record and its blueprints' icons.\n"
    "  --fonts DIR     the folder of the DejaVu fonts the lettering is rendered from\n"
    "  --sources DIR   the folder of the art's sources (data/art)\n"
    "  --sheets DIR    also writes one contact sheet per set there\n"
    "Exit codes: 0 done, 1 the work failed, 2 a wrong command line.\n";

int Misuse(const std::string& message)
{
    return CommandLine::Misuse("artgen", message);
}

} // namespace

int main(int argc, char** argv)
{
    // The framework's file layer writes the output files and takes its buffers from this heap.
    MallocHeap heap;
    if (CommandLine::AsksForHelp(argc, argv))
        return CommandLine::Help(Usage);
    if (argc < 2)
        return Misuse("no command given");
    std::string command = argv[1], out, sheets;
    if (command != "system" && command != "world")
        return Misuse("unknown command \"" + command + "\"");
    ArtContext context;
    for (int i = 2; i < argc; ++i)
    {
        std::string option = argv[i];
        std::string* value = option == "--fonts"     ? &context.fonts
                             : option == "--sources" ? &context.sources
                             : option == "--sheets"  ? &sheets
                                                     : nullptr;
        if (value && (i + 1 >= argc || !value->empty()))
            return Misuse(option + (i + 1 >= argc ? " needs a folder" : " is given twice"));
        if (value)
            *value = argv[++i];
        else if (option[0] == '-')
            return Misuse("unknown option " + option);
        else if (out.empty())
            out = option;
        else
            return Misuse("unexpected argument \"" + option + "\"");
    }
    if (out.empty() || context.fonts.empty() || context.sources.empty())
        return Misuse("needs OUT, --fonts DIR and --sources DIR");

    MadeSets made;
    std::string error;
    bool ok =
        command == "system" ? MakeSystemSets(context, made, error) : MakeWorldSets(context, made, error);
    if (!ok)
    {
        std::cerr << "artgen: " << error << "\n";
        return 1;
    }

    namespace fs = std::filesystem;
    std::error_code made_error;
    fs::create_directories(fs::path(out) / "Data", made_error);
    size_t files = 0, loaded = 0;
    for (const PictureSet& set : made.sets)
    {
        fs::path folder = fs::path(out) / "Graphics" / set.Name();
        fs::create_directories(folder, made_error);
        if (!set.WriteFiles(folder.string(), error))
        {
            std::cerr << "artgen: " << error << "\n";
            return 1;
        }
        files += set.FileBytes();
        loaded += set.LoadedBytes(2);
    }
    if (command == "world" && !MakeBlueprintPictures(out, error))
    {
        std::cerr << "artgen: " << error << "\n";
        return 1;
    }
    std::string document = (fs::path(out) / "Data" / "Graphics.dat").string();
    if (!WriteFileBytes(document, made.document.data(), made.document.size()))
    {
        std::cerr << "artgen: cannot write " << document << "\n";
        return 1;
    }
    if (!sheets.empty())
    {
        fs::create_directories(sheets, made_error);
        Typeface label(context.Font("DejaVuSans.ttf"), 12), small(context.Font("DejaVuSansCondensed.ttf"), 9);
        for (const PictureSet& set : made.sets)
        {
            std::vector<uint8_t> bytes = EncodePng(set.ContactSheet(label, small), PngForm::Rgb);
            std::string path = (fs::path(sheets) / (set.Name() + ".png")).string();
            if (!WriteFileBytes(path, bytes.data(), bytes.size()))
            {
                std::cerr << "artgen: cannot write " << path << "\n";
                return 1;
            }
        }
    }
    std::printf("artgen %s: %zu sets, %zu bytes of files, %zu bytes loaded at 240 x 320\n", command.c_str(),
                made.sets.size(), files, loaded);
    return 0;
}

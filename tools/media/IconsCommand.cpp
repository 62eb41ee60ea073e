/*
 * Runs the icons subcommand. It takes DOC and SET.FAMILY from the command line, then any scale
 * options. It sets both ratios on a GraphicsManager before the picture sets of the document are
 * read into it. It then prints the rectangle of each icon in the named family. Output is flushed
 * at the end, so that a write error still gives a failing exit code.
 */
#include "tools/media/IconsCommand.h"

#include "media/graphics/GraphicsManager.h"
#include "media/pictures/IconFamily.h"
#include "tools/common/CommandLine.h"
#include "tools/common/TreeTool.h"
#include "tools/media/MediaFiles.h"
#include "tools/media/SetDocument.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
int Fail(const std::string& message)
{
    return TreeTool::Fail("media", message);
}

int Misuse(const std::string& message)
{
    return CommandLine::Misuse("media", message);
}
} // namespace

int IconsCommand::Run(int argc, char** argv)
{
    if (argc < 4)
        return Misuse("icons needs DOC SET.FAMILY");
    const std::string document = argv[2];
    const std::string familyName = argv[3];
    Ratio scale;
    Ratio iconScale;
    for (int i = 4; i < argc; ++i)
    {
        const std::string option = argv[i];
        std::vector<unsigned long> numbers;
        // A value counts as a ratio only when the next argument is two numbers up to 65535 joined
        // by '/', both above zero. So "--scale 2/3" is taken, while "--scale 0/3" or an option
        // with no value is a misuse. The ", ++i" skips the value once it is used.
        const bool ratio = i + 1 < argc && MediaFiles::ParseNumbers(argv[i + 1], '/', 2, 65535, numbers) &&
                           numbers[0] > 0 && numbers[1] > 0;
        if (option == "--scale" && ratio)
            scale = Ratio(u16(numbers[0]), u16(numbers[1])), ++i;
        else if (option == "--icon-scale" && ratio)
            iconScale = Ratio(u16(numbers[0]), u16(numbers[1])), ++i;
        else
            return Misuse("unknown option or bad value: " + option);
    }

    GraphicsManager manager;
    manager.SetDisplayRatio(scale);
    manager.SetPictureRatio(iconScale);
    SetDocument sets;
    std::string error;
    if (!sets.Read(document, manager, error))
        return Fail(error);
    IconFamily* family = manager.FindIconFamily(familyName.c_str());
    if (!family)
        return Fail(familyName + ": no such icon family in " + document);
    // A family can be found even when its bitmap could not be read, so that case is checked on its
    // own before any icon is printed.
    if (!family->Source())
        return Fail(familyName + ": its bitmap cannot be read");
    for (const Icon* icon : family->Icons())
        std::printf("%s %d %d %d %d\n", icon->Name() ? icon->Name() : "", icon->Offset().x, icon->Offset().y,
                    icon->Width(), icon->Height());
    // A failed flush of the buffered lines turns an otherwise finished run into a failure exit.
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the icons");
}

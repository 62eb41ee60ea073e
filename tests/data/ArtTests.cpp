/*
 * Mounts the packed data archives and checks that what their records name is present and readable.
 * SetUp skips every fixture test when no archives were built, then fills `sets` with the top-level
 * sets first and each world's after them, keeping `worlds[i]` and `worldDocuments[i]` at the same
 * index. The picture tests check decoding, icon cells and the font strip layout. The map test
 * checks map pictures, and the sound test parses wave and Vorbis headers by hand. The Scale test
 * builds its own loader on purpose, so it does not share the fixture's mount.
 */
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "tests/data/support/ArtArchives.h"
#include "world/startup/GameLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

// Every picture set the packed archives describe, resolved to its files and decoded with libpng:
// the program's own sets of the top-level "Data" records and each world's "Graphics" records. The
// names the data gives are resolved through the game's own graphics manager (GraphicsSweepTests).

namespace
{

// Every field is filled in SetUp; the tests only read them.
class ArtTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<std::filesystem::path> archives = ArchivesIn(ArchiveFolder());
        // GTEST_SKIP inside SetUp also skips the test body, so no test runs against empty fields.
        if (archives.empty())
            GTEST_SKIP() << "the data archives were not built";
        mounted = std::make_unique<ArtArchives>(archives);
        // An archive that does not read whole is reported, but the mount is still used so the
        // other checks can run.
        for (const std::string& name : mounted->Unreadable())
            ADD_FAILURE() << name << " does not read whole";
        root = mounted->Root();
        ASSERT_NE(root, nullptr);
        top = mounted->Documents(root->FindFolder("Data", false));
        for (const Node* record : ArtArchives::Records(top, "GraphicsSet"))
            sets.push_back(mounted->ReadSet(*record, root));
        Directory* worldsFolder = root->FindFolder("Worlds", false);
        ASSERT_NE(worldsFolder, nullptr);
        // `worlds` and `worldDocuments` are pushed together, so the sound test can pair
        // `worlds[w]` with `worldDocuments[w]`.
        for (u16 i = 0; i < worldsFolder->GetFolders().Count(); i++)
        {
            auto* world = static_cast<Directory*>(worldsFolder->GetFolders().At(i));
            worlds.push_back(world);
            std::vector<Document*> documents = mounted->Documents(world->FindFolder("Data", false));
            worldDocuments.push_back(documents);
            // One Graphics record can give several sets; each is moved into the shared list.
            for (const Node* record : ArtArchives::Records(documents, "Graphics"))
                for (ResolvedSet& set : mounted->ReadSets(*record, world))
                    sets.push_back(std::move(set));
        }
    }

    // This is a linear search in which the first match wins, so a top-level set hides a world set
    // of the same name.
    const ResolvedSet* FindSet(const std::string& name) const
    {
        for (const ResolvedSet& set : sets)
            if (set.name == name)
                return &set;
        return nullptr;
    }

    // This owns the mounted archives; `root` and the document pointers point into it and live only
    // as long as it does.
    std::unique_ptr<ArtArchives> mounted;
    Directory* root = nullptr;
    std::vector<Document*> top;
    std::vector<Directory*> worlds;
    std::vector<std::vector<Document*>> worldDocuments;
    std::vector<ResolvedSet> sets;
};

// Pictures, fonts and icon families all pass through this check, so every kind gets the same size
// limits.
void ExpectDecoded(const SetPicture& picture)
{
    EXPECT_TRUE(picture.decoded.read) << picture.where << ": " << picture.decoded.problem;
    EXPECT_TRUE(picture.decoded.width > 0 && picture.decoded.height > 0)
        << picture.where << ": an empty picture";
    // The game keeps sizes in 16 bits and font heights in a byte.
    EXPECT_LE(picture.decoded.width, 4096) << picture.where;
    EXPECT_LE(picture.decoded.height, 4096) << picture.where;
}

TEST_F(ArtTest, EveryPictureIconFamilyAndFontOfTheRecordsDecodes)
{
    // Without this assert, an empty list would let the loops below pass with nothing checked.
    ASSERT_FALSE(sets.empty());
    for (const ResolvedSet& set : sets)
    {
        for (const std::string& problem : set.problems)
            ADD_FAILURE() << problem;
        for (const auto& [name, picture] : set.pictures)
            ExpectDecoded(picture);
        for (const auto& [name, font] : set.fonts)
            ExpectDecoded(font);
        for (const auto& [name, family] : set.families)
        {
            ExpectDecoded(family);
            EXPECT_FALSE(family.icons.empty()) << family.where << ": no icons";
            for (const SetIcon& icon : family.icons)
            {
                EXPECT_TRUE(icon.width > 0 && icon.height > 0)
                    << family.where << "." << icon.name << ": an empty cell";
                // The cell's right edge, x plus width, may equal the bitmap width but not pass it.
                EXPECT_LE(icon.x + icon.width, family.decoded.width)
                    << family.where << "." << icon.name << ": the cell reaches past the bitmap";
                EXPECT_LE(icon.y + icon.height, family.decoded.height)
                    << family.where << "." << icon.name << ": the cell reaches past the bitmap";
            }
        }
    }
}

TEST_F(ArtTest, TheStartUpFindsItsSetsAndTheConsoleItsFont)
{
    // Each name is checked on its own before the assert on System, so every missing set is
    // reported, not only the first.
    for (const char* name : {"System", "Orvenda", "Lumora", "Service"})
        EXPECT_NE(FindSet(name), nullptr) << "no GraphicsSet record " << name;
    const ResolvedSet* system = FindSet("System");
    ASSERT_NE(system, nullptr);
    auto terminal = system->fonts.find("Terminal");
    ASSERT_NE(terminal, system->fonts.end()) << "the console's font Terminal is missing";
    // The kind matters below, because CrownFont glyphs are held to 32 pixels.
    EXPECT_EQ(terminal->second.kind, "CrownFont");
}

// The strip rules of the game's fonts: the divider colour at (0, 0); glyph c runs from its
// start to the next divider column of row 0; the 32 control codes before the space are empty.
TEST_F(ArtTest, FontStripsHoldEveryPrintableCodeAfterThirtyTwoEmptyOnes)
{
    size_t fonts = 0;
    for (const ResolvedSet& set : sets)
        for (const auto& [name, font] : set.fonts)
        {
            ++fonts;
            const DecodedPicture& strip = font.decoded;
            // A strip that failed to read was already reported by the decoding test, and its empty
            // pixel buffer must not be indexed.
            if (!strip.read)
                continue;
            EXPECT_LE(strip.height, 255) << font.where;
            // There is no row offset in the index, so only row 0 of the strip is ever read.
            auto pixel = [&](int x) { return &strip.rgba[static_cast<size_t>(x) * 4]; };
            // Only the three colour bytes are compared, so a divider column may differ from pixel
            // (0, 0) in alpha.
            auto divider = [&](int x) { return std::memcmp(pixel(x), pixel(0), 3) == 0; };
            std::vector<int> widths;
            // Column 0 holds the sample colour, so glyph 0 starts at column 1. If columns 1 to 3
            // are ink and column 4 is a divider, the width is 3 and the next glyph starts at 5.
            // Two dividers side by side give a width of 0, which is how the empty control codes
            // appear.
            int x = 1;
            // Scanning stops after 256 glyphs or at the strip's end; a short strip fails the next
            // assert.
            while (static_cast<int>(widths.size()) < 256 && x < strip.width)
            {
                int end = x;
                while (end < strip.width && !divider(end))
                    ++end;
                widths.push_back(end - x);
                x = end + 1;
            }
            ASSERT_GE(widths.size(), 256u) << font.where << ": fewer than 256 glyphs";
            for (int code = 0; code < 32; ++code)
                EXPECT_EQ(widths[static_cast<size_t>(code)], 0)
                    << font.where << ": code " << code << " is not empty";
            for (int code = 32; code < 256; ++code)
            {
                // Codes 127 to 159 may be empty; every other code from 32 up must have some ink.
                bool printable = code < 127 || code >= 160;
                if (printable)
                {
                    EXPECT_GT(widths[static_cast<size_t>(code)], 0)
                        << font.where << ": code " << code << " is empty";
                }
                // Whether a glyph is printable or not, it may be no wider than 32 pixels in a
                // CrownFont and 255 otherwise.
                EXPECT_LE(widths[static_cast<size_t>(code)], font.kind == "CrownFont" ? 32 : 255)
                    << font.where << ": code " << code << " is wider than the font can ink";
            }
        }
    EXPECT_GE(fonts, 3u) << "the body, heading and console fonts";
}

// The ratios of the "Scale" record and FieldScale as the start-up reads them from these archives,
// on a wide surface or not (the loader's own reading of the documents).
std::string Ratios(const std::vector<std::filesystem::path>& archives, bool wide)
{
    // Each call mounts the archives again and loads with a fresh library, so the wide and narrow
    // readings cannot affect each other.
    ArtArchives mounted(archives);
    Library library;
    TextTable texts;
    GameLoader loader(library, texts);
    loader.UseFiles(mounted.Root());
    loader.LoadDocuments(wide);
    const Node* scale = library.FindNodeOrNull("Scale");
    const Node* field = library.FindNodeOrNull("FieldScale");
    std::string text;
    for (const char* entry : {"Design", "Graphics", "Icon"})
    {
        // A missing Scale record or a missing entry shows as "none". A missing number reads as
        // 100, so "50" alone gives 50/100.
        const Node* ratio = scale ? scale->FindChild(entry) : nullptr;
        text += std::string(entry) + " " +
                (ratio ? std::to_string(ratio->GetInteger(0, 100)) + "/" +
                             std::to_string(ratio->GetInteger(1, 100))
                       : "none") +
                ", ";
    }
    return text + "FieldScale " +
           (field
                ? std::to_string(field->GetInteger(0, 100)) + "/" + std::to_string(field->GetInteger(1, 100))
                : "none");
}

// Mounts archives of its own, so it runs without the fixture's (one block registry at a time).
// The build lays Wide.wad beside the other archives; its records apply on a wide surface alone.
TEST(ArtArchivesTest, TheWideArchiveKeepsTheDesignSizeOnAWideSurfaceAlone)
{
    const std::vector<std::filesystem::path> built = ArchivesIn(ArchiveFolder());
    if (built.empty())
        GTEST_SKIP() << "the data archives were not built";
    // The exact path must appear in the list ArchivesIn returned, not just a file of that name
    // anywhere.
    ASSERT_NE(std::find(built.begin(), built.end(), ArchiveFolder() / "Wide.wad"), built.end())
        << "the build puts Wide.wad beside the program";
    const std::string halved = "Design 50/100, Graphics 50/100, Icon 100/100, FieldScale 50/100";
    EXPECT_EQ(Ratios(built, false), halved);
    EXPECT_EQ(Ratios(built, true), "Design 100/100, Graphics 100/100, Icon 100/100, FieldScale 100/100");
    // A program folder without it plays the halved data everywhere.
    std::vector<std::filesystem::path> without = built;
    // std::erase on a vector removes every element equal to the path (C++20).
    std::erase(without, ArchiveFolder() / "Wide.wad");
    // Without the wide archive, even a wide surface gets the halved ratios.
    EXPECT_EQ(Ratios(without, true), halved);
}

TEST_F(ArtTest, EveryMapPictureDecodesAndTheMapItselfIsNeverScaled)
{
    // The count makes the test fail when no map plan was found at all, instead of passing
    // vacuously.
    size_t maps = 0;
    for (Directory* world : worlds)
    {
        FileList plans;
        // FindFiles is called with true for the last argument; a world without a Maps folder
        // contributes no plans.
        if (Directory* folder = world->FindFolder("Maps", false))
            folder->FindFiles("Map.dat", plans, true);
        for (FileEntry* plan : plans)
        {
            ++maps;
            std::unique_ptr<Document> document(Document::FromFile(*plan));
            // The plan's first child is the map record; its Bitmap and Thumb keys name files
            // beside the plan.
            const Node* record = document->FirstChild();
            ASSERT_NE(record, nullptr);
            std::string where = record->GetName() ? record->GetName() : "?";
            for (const char* key : {"Bitmap", "Thumb"})
            {
                const Node* node = record->FindChild(key);
                ASSERT_NE(node, nullptr) << where << ": no " << key;
                const FileEntry* file = plan->GetDirectory()->FindFile(node->GetText(0, ""), false);
                ASSERT_NE(file, nullptr) << where << "." << key << ": no file " << node->GetText(0, "");
                DecodedPicture picture =
                    DecodePicture(ReadEntry(file), node->GetType() ? node->GetType() : "");
                EXPECT_TRUE(picture.read) << where << "." << key << ": " << picture.problem;
            }
            // The outlines are in the map picture's pixels, which the game must not shrink.
            EXPECT_TRUE(record->FindChild("Bitmap")->PropertyBoolean("NoScale", false))
                << where << ": the map picture is scaled while its outlines are not";
        }
    }
    EXPECT_GT(maps, 0u);
}

// Returns an empty string for a null node or a missing text, so the callers can build messages
// without null checks.
std::string Text(const Node* node, u8 i)
{
    return node && node->GetText(i) ? node->GetText(i) : "";
}

// A sound of a bank: its file, read whole.
struct BankSound
{
    // The bank and sound names joined by a dot, used in failure messages.
    std::string where;
    // Either "Wave" or "Vorbis"; this picks which header check runs.
    std::string type;
    std::vector<uint8_t> bytes;
};

// Reads `width` bytes at `at` as a little-endian number, starting from the highest byte and
// shifting left. The bytes 0x10 0x00 read with width 2 give 16. There is no bounds check, so each
// caller tests the size first.
u32 Le(const std::vector<uint8_t>& b, size_t at, int width)
{
    u32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | b[at + static_cast<size_t>(i)];
    return value;
}

// The canonical 44-byte header the game's reader assumes: no chunk before the samples.
std::string WaveProblem(const std::vector<uint8_t>& b)
{
    // The 44-byte minimum covers every fixed offset read below; "WAVEfmt " at byte 8 means the fmt
    // chunk comes first.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(&b[8], "WAVEfmt ", 8) != 0)
        return "no RIFF WAVE header with its format first";
    // The fmt chunk's size, at byte 16, must be 16, and its format tag, at byte 20, must be 1
    // (PCM).
    if (Le(b, 16, 4) != 16 || Le(b, 20, 2) != 1)
        return "the format is not 16 bytes of PCM";
    u32 channels = Le(b, 22, 2), bits = Le(b, 34, 2);
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16))
        return "not 8 or 16 bits, mono or stereo";
    // The data size at byte 40 must equal everything after the header. A file of 1044 bytes needs
    // a size of 1000, so any trailing chunk fails.
    if (std::memcmp(&b[36], "data", 4) != 0 || Le(b, 40, 4) != b.size() - 44)
        return "the samples do not follow the header as one data chunk";
    return "";
}

// Ogg Vorbis: the identification header in the first page; the length from the last page's
// granule position (samples) and the rate.
std::string VorbisProblem(const std::vector<uint8_t>& b, double& seconds)
{
    // In the Ogg layout, byte 28 is right after a first page header of 27 bytes with one lacing
    // value, which is where a packet of type 1 "vorbis" is expected.
    if (b.size() < 58 || std::memcmp(b.data(), "OggS", 4) != 0 || std::memcmp(&b[28], "\x01vorbis", 7) != 0)
        return "no Ogg Vorbis identification header";
    // The channel count sits at byte 39 and the sample rate at bytes 40 to 43 of that packet.
    u32 channels = b[39], rate = Le(b, 40, 4);
    if ((channels != 1 && channels != 2) || rate == 0)
        return "not mono or stereo";
    // The limit i + 14 keeps the granule bytes at offsets 6 to 13 of each page start within the
    // buffer.
    size_t last = 0;
    for (size_t i = 0; i + 14 <= b.size(); ++i)
        if (std::memcmp(&b[i], "OggS", 4) == 0)
            last = i;
    // Only the low 32 bits of the granule position are read. At 44100 Hz, a granule of 2,646,000
    // gives exactly 60 seconds.
    seconds = static_cast<double>(Le(b, last + 6, 4)) / rate;
    return "";
}

TEST_F(ArtTest, EverySoundTheDataNamesIsThereAndReads)
{
    for (size_t w = 0; w < worlds.size(); ++w)
    {
        // The banks are rebuilt for each world, so names are looked up only within that world. A
        // bank name that repeats merges its sounds, and a repeated sound name keeps the last one
        // read.
        std::map<std::string, std::map<std::string, BankSound>> banks;
        for (const Node* record : ArtArchives::Records(worldDocuments[w], "Sounds"))
        {
            Directory* folder = worlds[w]->FindFolder(Text(record, 0).c_str(), false);
            ASSERT_NE(folder, nullptr) << record->GetName() << ": no folder " << Text(record, 0);
            for (u16 i = 0; i < record->ChildCount(); i++)
            {
                const Node* bank = record->Child(i);
                // A bank with its own text looks in that subfolder; without one, it uses the
                // record's folder.
                Directory* bankFolder =
                    bank->GetText(0) ? folder->FindFolder(bank->GetText(0), false) : folder;
                ASSERT_NE(bankFolder, nullptr) << bank->GetName() << ": no folder " << Text(bank, 0);
                for (u16 j = 0; j < bank->ChildCount(); j++)
                {
                    const Node* sound = bank->Child(j);
                    std::string where = std::string(bank->GetName()) + "." + sound->GetName();
                    bool wave = sound->IsType("Wave");
                    EXPECT_TRUE(wave || sound->IsType("Vorbis")) << where << ": neither Wave nor Vorbis";
                    // Without a file text, the sound's name plus .wav or .ogg is used.
                    std::string file = sound->GetText(0)
                                           ? sound->GetText(0)
                                           : std::string(sound->GetName()) + (wave ? ".wav" : ".ogg");
                    const FileEntry* entry = bankFolder->FindFile(file.c_str(), false);
                    ASSERT_NE(entry, nullptr) << where << ": no file " << file;
                    banks[bank->GetName()][sound->GetName()] = {where, wave ? "Wave" : "Vorbis",
                                                                ReadEntry(entry)};
                }
            }
        }
        for (const auto& [bankName, sounds] : banks)
            for (const auto& [name, sound] : sounds)
            {
                // Wave sounds get only the header check; Vorbis sounds are also held to the length
                // and size limits.
                if (sound.type == "Wave")
                {
                    EXPECT_EQ(WaveProblem(sound.bytes), "") << sound.where;
                    continue;
                }
                double seconds = 0;
                EXPECT_EQ(VorbisProblem(sound.bytes, seconds), "") << sound.where;
                EXPECT_GE(seconds, 60) << sound.where << ": a theme loops at least a minute";
                // The limit is 300 KiB of file bytes.
                EXPECT_LE(sound.bytes.size(), 300u * 1024) << sound.where << ": music must stay small";
            }
        // A dotted name looks in its bank; a bare name in every bank.
        auto find = [&](const std::string& name)
        {
            size_t dot = name.find('.');
            if (dot != std::string::npos)
                return banks.count(name.substr(0, dot)) &&
                       banks[name.substr(0, dot)].count(name.substr(dot + 1));
            for (const auto& [bankName, sounds] : banks)
                if (sounds.count(name))
                    return true;
            return false;
        };
        // The names the game plays by themselves, and the battle screen's themes.
        for (const char* name : {"Welcome", "Intro", "NewTurn", "Victory", "Defeat", "SelectLand", "Click",
                                 "MapTheme", "FortressTheme", "AttackTheme", "DefendTheme", "SiegeTheme"})
            EXPECT_TRUE(find(name)) << "no sound " << name;
        size_t named = 0;
        for (const Document* document : worldDocuments[w])
        {
            // The FindChildOrEmpty chains turn missing sections into loops with no iterations, not
            // null dereferences.
            const Node* military = document->FindChildOrEmpty("Entities")->FindChildOrEmpty("Military");
            for (u16 i = 0; i < military->ChildCount(); i++)
                for (const char* key : {"Attack", "Fall"})
                {
                    // Each looked-up name is counted, so a world whose data names no sounds fails
                    // the check at the end.
                    ++named;
                    std::string name =
                        Text(military->Child(i)->FindChildOrEmpty("Sounds")->FindChild(key), 0);
                    EXPECT_TRUE(find(name)) << military->Child(i)->GetName() << ".Sounds." << key
                                            << ": no sound \"" << name << "\"";
                }
            const Node* materials = document->FindChildOrEmpty("BattleField")->FindChildOrEmpty("Materials");
            for (u16 i = 0; i < materials->ChildCount(); i++)
            {
                ++named;
                // A material without a Sound property fails here as well, because the null check
                // and the lookup share one expectation.
                const Node* sound = materials->Child(i)->FindProperty("Sound");
                EXPECT_TRUE(sound && find(Text(sound, 0)))
                    << materials->Child(i)->GetName() << ": no collapse sound";
            }
        }
        EXPECT_GT(named, 0u);
    }
}

} // namespace

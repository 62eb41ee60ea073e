#include "app/GameResources.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "media/sound/HeadlessSoundSystem.h"
#include "media/sound/Sound.h"
#include "media/sound/SoundBank.h"
#include "media/sound/SoundStream.h"
#include "tests/data/support/ArtArchives.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The sounds of each world in the packed archives, read as the program reads them: the banks of
// every "Sounds" record with the world's folder as the root of their files. Every name the game
// plays, and every name the troops and materials give, resolves; every sound's file decodes through
// the game's own streams to the length it states.

namespace
{
// The names the program plays by bare name, and the battle screen's themes.
const char* const PlayedNames[] = {"Welcome",    "Intro",         "NewTurn",     "Victory",     "Defeat",
                                   "SelectLand", "FortressTheme", "AttackTheme", "DefendTheme", "SiegeTheme"};

// The sound names of the definitions: each troop's "Sounds" (Attack and Fall) and each material's
// "Sound" (a property or a child), wherever they stand in the documents. Records of type "Sounds"
// are not definitions.
void CollectNamedSounds(const Node* node, bool inMaterials, std::vector<std::string>& where,
                        std::vector<const char*>& names)
{
    for (u16 i = 0; i < node->ChildCount(); i++)
    {
        const Node* child = node->Child(i);
        if (child->IsName("Sounds") && child->HasOwnType())
        {
            for (const char* part : {"Attack", "Fall"})
            {
                const Node* entry = child->FindChild(part);
                where.push_back(std::string(node->GetName()) + ".Sounds." + part);
                names.push_back(entry ? entry->GetText(0) : nullptr);
            }
            continue;
        }
        if (inMaterials)
        {
            const Node* sound = child->FindProperty("Sound");
            if (!sound)
                sound = child->FindChild("Sound");
            where.push_back(std::string(child->GetName()) + ".Sound");
            names.push_back(sound ? sound->GetText(0) : nullptr);
            continue;
        }
        CollectNamedSounds(child, child->IsName("Materials"), where, names);
    }
}

// Decodes the whole sound in reads of 200 ms; the bytes delivered.
u32 DecodedBytes(Sound& sound, u32& stated)
{
    sound.Lock();
    SoundStream* stream = sound.OpenStream();
    if (!stream)
    {
        sound.Unlock();
        return 0;
    }
    stated = stream->Size();
    std::vector<u8> buffer(stream->BytesPerSecond() / 5);
    u32 total = 0;
    while (u32 got = stream->Read(buffer.data(), static_cast<u32>(buffer.size())))
        total += got;
    delete stream;
    return total;
}
} // namespace

TEST(SoundSweepTest, EveryNameResolvesAndEveryFileDecodes)
{
    std::vector<std::filesystem::path> archives = ArchivesIn(ArchiveFolder());
    if (archives.empty())
        GTEST_SKIP() << "the data archives were not built";
    ArtArchives mounted(archives);
    Directory* worldsFolder = mounted.Root() ? mounted.Root()->FindFolder("Worlds", false) : nullptr;
    ASSERT_NE(worldsFolder, nullptr);

    int files = 0;
    int missing = 0;
    for (u16 w = 0; w < worldsFolder->FolderCount(); w++)
    {
        Directory* world = worldsFolder->FolderAt(w);
        SCOPED_TRACE(world->GetName().CStr());
        std::vector<Document*> documents = mounted.Documents(world->FindFolder("Data", false));
        HeadlessSoundSystem system;
        GameResources resources;
        WorldResources::Install(&resources);
        for (const Node* record : ArtArchives::Records(documents, "Sounds"))
            system.ReadBanks(record, world);
        ASSERT_GT(system.BankCount(), 0) << "the world has no \"Sounds\" record";

        for (const char* name : PlayedNames)
            EXPECT_NE(system.FindSound(name), nullptr) << "no sound " << name;
        std::vector<std::string> where;
        std::vector<const char*> names;
        for (const Document* document : documents)
            CollectNamedSounds(document, false, where, names);
        EXPECT_GE(names.size(), 2u) << "no troop or material names a sound";
        for (size_t i = 0; i < names.size(); i++)
        {
            EXPECT_NE(FindWorldSound(names[i]), nullptr)
                << where[i] << " names the sound " << (names[i] ? names[i] : "(none)")
                << ", which no bank holds";
        }

        for (u16 b = 0; b < system.BankCount(); b++)
        {
            SoundBank* bank = system.BankAt(b);
            for (u16 s = 0; s < bank->Count(); s++)
            {
                Sound* sound = bank->At(s);
                std::string name = std::string(bank->GetName()) + "." + sound->GetName();
                if (!sound->File())
                {
                    missing++;
                    continue;
                }
                files++;
                u32 stated = 0;
                u32 decoded = DecodedBytes(*sound, stated);
                EXPECT_GT(stated, 0u) << name << " is no sound the game can play";
                EXPECT_EQ(decoded, stated) << name << " does not decode to its stated length";
                EXPECT_FALSE(sound->IsLocked()) << name;
            }
        }
    }
    // The sound files come from the art's generators; until they are in the archives, only the
    // names are checked.
    if (files == 0)
        GTEST_SKIP() << "the archives hold no sound files yet; every name resolves";
    EXPECT_EQ(missing, 0) << "sounds without a file";
}

// The game's own world and its largest map, the Sixfold Coast, with six players:
// - loading the world from the mounted archives (documents, world, blueprints, maps), beside
//   reading the archives' bytes (memcpy), parsing the documents the load parses, and both, with
//   the allocations of a load and of that parse;
// - saving the image of a game after 100 rounds, and loading it again with the world and the
//   archives in memory or with the archives read from their files, beside memcpy of the image;
// - one turn of that game, beside memcpy of its image as a measure of the machine's speed, with
//   the allocations a turn makes.

#include "bench/BaselineRun.h"
#include "bench/GameArchives.h"
#include "bench/HeapMeter.h"
#include "bench/LoadedGame.h"
#include "foundation/datatree/Node.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/HeadlessDriver.h"
#include "world/session/SingleSession.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int GamePlayers = 6;
constexpr u16 Rounds = 100;
// A seed whose game goes on past the rounds played (with seed 5 the person at the device, who ends
// every turn at once, is defeated in the 62nd round since the computers attack).
constexpr unsigned GameSeed = 2;

void GameWorldLoad(benchmark::State& state)
{
    const std::vector<MemoryStream*>& archives = GameArchives::Bytes();
    if (archives.empty())
        return state.SkipWithError("the game's archives are not built");
    // The baseline parses what the load parses, no more: not the maps' lands, which a new game
    // reads, nor the documents only the screens read.
    std::vector<std::string> texts = LoadedGame().ParsedTexts();
    if (texts.empty())
        return state.SkipWithError("the game did not load");
    std::vector<std::vector<char>> buffers;
    u32 textBytes = 0;
    for (const std::string& text : texts)
    {
        buffers.emplace_back(text.size() + 1);
        textBytes += u32(text.size());
    }
    std::vector<u8> copy(GameArchives::TotalBytes());
    auto read = [&]
    {
        u8* to = copy.data();
        for (MemoryStream* archive : archives)
        {
            std::memcpy(to, archive->Data(), archive->Size());
            to += archive->Size();
        }
        benchmark::DoNotOptimize(copy.data());
    };
    auto parse = [&]
    {
        for (std::size_t i = 0; i < texts.size(); i++)
        {
            std::memcpy(buffers[i].data(), texts[i].c_str(), texts[i].size() + 1);
            Node root;
            char* cursor = buffers[i].data();
            root.ParseBlock(cursor);
            benchmark::DoNotOptimize(root.ChildCount());
        }
    };
    HeapMeter meter;
    parse();
    u64 parseAllocations = meter.Allocations();
    BaselineRun run(state,
                    {{"x_memcpy", read}, {"x_parse", parse}, {"x_parse_and_read", [&] { read(), parse(); }}});
    bool loaded = true;
    u64 allocations = 0;
    u32 loads = 0;
    run.Run(
        [&]
        {
            u64 start = meter.Allocations();
            {
                LoadedGame game;
                loaded = loaded && game.IsLoaded();
            }
            allocations += meter.Allocations() - start;
            ++loads;
        });
    if (!loaded)
        state.SkipWithError("the game did not load");
    state.counters["allocations_per_load"] = double(allocations) / double(loads ? loads : 1);
    state.counters["parse_allocations"] = double(parseAllocations);
    state.counters["archive_bytes"] = double(GameArchives::TotalBytes());
    state.counters["documents"] = double(texts.size());
    state.counters["document_bytes"] = double(textBytes);
    meter.Report(state);
}

// Plays the game's first 100 rounds on the Sixfold Coast; false when it could not be played.
bool PlayRounds(LoadedGame& game)
{
    if (!game.IsLoaded())
        return false;
    SingleSession* session = game.NewGame("Sixfold", GamePlayers, GameSeed);
    if (!session)
        return false;
    HeadlessDriver driver;
    session->Start();
    return driver.Run(Rounds) && Session::Current();
}

// PlayRounds, then the game's image written into `image`; false when either failed.
bool PlayAndSave(LoadedGame& game, MemoryStream& image)
{
    return PlayRounds(game) && game.Store().Save(image);
}

// memcpy of the image into `copy`, which holds as many bytes: the measure of the machine's speed
// beside a save, a load or a turn. Both must outlive the run.
Baseline CopyOf(const char* counter, const MemoryStream& image, std::vector<u8>& copy)
{
    return {counter, [&image, &copy]
            {
                std::memcpy(copy.data(), image.Data(), image.Size());
                benchmark::DoNotOptimize(copy.data());
            }};
}

void ImageSave(benchmark::State& state)
{
    LoadedGame game;
    MemoryStream image;
    if (!PlayAndSave(game, image))
        return state.SkipWithError("the game could not be played and saved");
    std::vector<u8> copy(image.Size());
    MemoryStream again(image.Size());
    HeapMeter meter;
    BaselineRun run(state, {CopyOf("x_memcpy", image, copy)});
    bool saved = true;
    run.Run(
        [&]
        {
            again.Rewind();
            again.SetSize(0);
        },
        [&] { saved = game.Store().Save(again) && saved; });
    if (!saved || again.Size() != image.Size() || std::memcmp(again.Data(), image.Data(), image.Size()) != 0)
        state.SkipWithError("the image was not written again the same");
    state.counters["image_bytes"] = double(image.Size());
    meter.Report(state);
}

void ImageLoad(benchmark::State& state, GameArchives::Source source)
{
    LoadedGame game(source);
    MemoryStream image;
    if (!PlayAndSave(game, image))
        return state.SkipWithError("the game could not be played and saved");
    std::vector<u8> copy(image.Size());
    HeapMeter meter;
    BaselineRun run(state, {CopyOf("x_memcpy", image, copy)});
    bool loaded = true;
    u32 loads = 0;
    run.Run(
        [&]
        {
            delete Session::Current();
            image.Rewind();
        },
        [&]
        {
            loaded = game.Store().Load(image) && loaded;
            ++loads;
        });
    state.counters["allocations_per_load"] = double(meter.Allocations()) / double(loads ? loads : 1);
    MemoryStream again;
    if (!loaded || !game.Store().Save(again) || again.Size() != image.Size() ||
        std::memcmp(again.Data(), image.Data(), image.Size()) != 0)
        state.SkipWithError("the image did not load to the same game");
    state.counters["image_bytes"] = double(image.Size());
    meter.Report(state);
}

void ImageLoadFromMemory(benchmark::State& state)
{
    ImageLoad(state, GameArchives::Source::Memory);
}

void ImageLoadFromFiles(benchmark::State& state)
{
    ImageLoad(state, GameArchives::Source::Files);
}

// One turn after the first 100 rounds: the turn's hand-over and the player's whole start and end.
void SixfoldTurn(benchmark::State& state)
{
    LoadedGame game;
    MemoryStream image;
    if (!PlayAndSave(game, image))
        return state.SkipWithError("the game could not be played and saved");
    std::vector<u8> copy(image.Size());
    HeadlessDriver driver;
    // A round first, so that every buffer a turn keeps has grown to its steady size.
    if (!driver.Run(Rounds + 1))
        return state.SkipWithError("a turn did not end");
    HeapMeter meter;
    BaselineRun run(state, {CopyOf("x_memcpy_image", image, copy)});
    u32 turns = 0;
    run.Run(
        [&]
        {
            u32 ends = driver.TurnEnds();
            while (Session::Current() && driver.TurnEnds() == ends)
                driver.Tick();
            ++turns;
        });
    if (!Session::Current())
        state.SkipWithError("the game ended");
    state.counters["allocations_per_turn"] = double(meter.Allocations()) / double(turns ? turns : 1);
    meter.Report(state);
}
} // namespace

BENCHMARK(GameWorldLoad)->Name("WorldLoad")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ImageSave)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ImageLoadFromMemory)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ImageLoadFromFiles)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SixfoldTurn)->UseManualTime()->Unit(benchmark::kMicrosecond);

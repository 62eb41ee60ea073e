// The game application:
// - BM_GameStartUp: the whole start-up of the game (GameApplication over a program folder holding
//   the game's archives, up to its first game: a new one, with the first turn's save) beside a
//   plain read of those archives (x_read); the peak of the memory figure during it, in KB and as a
//   share of the device's 8 MB (of_8MB_pct).
// - BM_SaveSixfold, BM_RestoreSixfold: a game of the Sixfold coast after 100 rounds saved through
//   the save files (the image, the atomic write of ".rdy", flushed, and the rotation) and restored
//   (the read and the load), beside a plain flushed write of the same bytes to a file and a plain
//   read of them (x_flushed_write, x_read).

#include "app/GameApplication.h"
#include "app/GameHooks.h"
#include "app/GameStartup.h"
#include "app/SessionFiles.h"
#include "app/StartupLog.h"
#include "bench/BaselineRun.h"
#include "bench/GameArchives.h"
#include "bench/LoadedGame.h"
#include "bench/NestedHeap.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MemoryFigure.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/streams/MemoryStream.h"
#include "platform/host/files/HostFileSystem.h"
#include "tests/app/support/FolderSystem.h"
#include "tests/foundation/support/FakeSystem.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/world/support/HeadlessDriver.h"
#include "world/session/Session.h"
#include "world/session/SingleSession.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// The data's problems are the data tests' concern.
class QuietLog : public StartupLog
{
public:
    void Warning(const char*) override {}
};

// Every byte of the file, read with plain calls; false when it could not be.
bool PlainRead(const std::string& path, std::vector<char>& bytes)
{
    int file = open(path.c_str(), O_RDONLY);
    if (file < 0)
        return false;
    bytes.clear();
    char chunk[65536];
    for (ssize_t got; (got = read(file, chunk, sizeof chunk)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + got);
    close(file);
    return true;
}

bool PlainFlushedWrite(const std::string& path, const void* data, size_t size)
{
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        return false;
    bool written = write(file, data, size) == ssize_t(size) && fsync(file) == 0;
    return close(file) == 0 && written;
}

void RemoveSessionFiles(const TempFolder& folder)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().extension() != ".wad")
            std::filesystem::remove_all(entry.path());
}

void BM_GameStartUp(benchmark::State& state)
{
    TempFolder folder;
    for (const std::filesystem::path& path : GameArchives::Paths())
        std::filesystem::copy_file(path, folder.Path() / path.filename());
    if (GameArchives::Paths().empty())
    {
        state.SkipWithError("the build made no archives");
        return;
    }
    HeapDataBlockRegistry blocks;
    MemoryInstalledSettings settings;
    FolderSystem system(folder.Path().string());
    GameHooks hooks;
    QuietLog log;
    GameApplication::Options options;
    options.newGame = true;

    // The memory figure at its highest during one start-up, on a heap of its own.
    u64 peak = 0;
    {
        NestedHeap nested;
        auto* game = new GameApplication(options, &log);
        peak = MemoryFigure::Peak(&nested.Get());
        if (!game->Startup() || game->Startup()->Loader().WorldCount() == 0)
            state.SkipWithError("the game did not start");
        delete game;
    }
    RemoveSessionFiles(folder);

    std::vector<char> bytes;
    std::unique_ptr<GameApplication> game;
    BaselineRun run(state, {{"x_read", [&]
                             {
                                 for (const std::filesystem::path& path : GameArchives::Paths())
                                     benchmark::DoNotOptimize(PlainRead(path.string(), bytes));
                             }}});
    run.Run(
        [&]
        {
            game.reset();
            RemoveSessionFiles(folder);
        },
        [&] { game = std::make_unique<GameApplication>(options, &log); });
    game.reset();
    state.counters["archive_bytes"] = double(GameArchives::TotalBytes());
    state.counters["startup_peak_KB"] = double(peak) / 1024;
    state.counters["of_8MB_pct"] = MemoryFigure::PercentOfDevice(double(peak));
}
BENCHMARK(BM_GameStartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

// A game of the Sixfold coast played for 100 rounds, kept for the save and restore benchmarks.
struct SixfoldGame
{
    SixfoldGame()
    {
        if (!loaded.IsLoaded())
            return;
        HeadlessDriver driver;
        SingleSession* session = loaded.NewGame("Sixfold", 6, 5);
        if (!session)
            return;
        session->Start();
        played = driver.Run(100) && Session::Current();
    }
    ~SixfoldGame() { delete Session::Current(); }

    LoadedGame loaded;
    bool played = false;
};

void BM_SaveSixfold(benchmark::State& state)
{
    SixfoldGame game;
    TempFolder folder;
    HostFileSystem files(folder.Path().string().c_str());
    if (!game.played || !files.Root())
    {
        state.SkipWithError("the Sixfold game did not play 100 rounds");
        return;
    }
    SessionFiles saves(*files.Root(), "Thornmarch");
    MemoryStream image;
    if (!game.loaded.Store().Save(image))
        state.SkipWithError("the image was not written");
    const std::string plain = folder / "plain.sav";
    BaselineRun run(state,
                    {{"x_flushed_write", [&]
                      { benchmark::DoNotOptimize(PlainFlushedWrite(plain, image.Data(), image.Size())); }}});
    run.Run(
        [&]
        {
            MemoryStream again(image.Size());
            if (!game.loaded.Store().Save(again) || !saves.Save(again.Data(), again.Size()))
                state.SkipWithError("the save did not commit");
        });
    state.counters["image_bytes"] = double(image.Size());
}
BENCHMARK(BM_SaveSixfold)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RestoreSixfold(benchmark::State& state)
{
    SixfoldGame game;
    TempFolder folder;
    HostFileSystem files(folder.Path().string().c_str());
    if (!game.played || !files.Root())
    {
        state.SkipWithError("the Sixfold game did not play 100 rounds");
        return;
    }
    SessionFiles saves(*files.Root(), "Thornmarch");
    MemoryStream image;
    if (!game.loaded.Store().Save(image) || !saves.Save(image.Data(), image.Size()))
        state.SkipWithError("the save did not commit");
    const std::string saved = folder / "Thornmarch.sav";
    std::vector<char> bytes;
    BaselineRun run(state, {{"x_read", [&] { benchmark::DoNotOptimize(PlainRead(saved, bytes)); }}});
    run.Run([] { delete Session::Current(); },
            [&]
            {
                MemoryStream read;
                if (!saves.Read(read) || !game.loaded.Store().Load(read) || !Session::Current())
                    state.SkipWithError("the save did not restore");
            });
    state.counters["file_bytes"] = double(std::filesystem::file_size(saved));
}
BENCHMARK(BM_RestoreSixfold)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

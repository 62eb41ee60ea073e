#pragma once

// A whole game that a fuzz target starts once per process rather than once per input: the first
// input plays on a new game as the start-up over the build's archives makes it, and every later
// input on the same game again, restored from its image taken at the start as the program restores
// a save (the store's Load, then the session resumed on its map screen; "session: restored" in the
// run's log). A setup without a new game starts on the start screen, and every later input finds it
// open again; one whose start-up stops before the game to play (Options::startGame false) opens no
// screen, and each input starts its game itself (a save restored, say). After each input the game
// ends as the program ends a game (its map screen closed, its session deleted, no persistent object
// left), its save and undo files go through the game's own calls and the sounds it started play
// out. An input that leaves more behind (a battle, a window open, the program quitting) ends the
// application instead, and the game of the next input starts at once, within that input; once an
// application is gone the framework heap must be back where it was before it. So no input ends
// holding a whole game's blocks more than it began with, which libFuzzer's leak check played again
// and scanned for. Every input also ends with the resource cache emptied and the screen repainted,
// so that it gives back the pictures, sounds and repaint areas it took (nearly every input ends
// with as many blocks as it began with); the pictures' pixels are kept across the inputs outside
// the framework heap (KeptPixels.h), so reading them again costs a copy.
//
// The game plays on the screen the input chooses (ScreenShapes.h): an input on another screen than
// the game's ends that game, as an input that leaves too much behind ends it, and starts one on its
// own screen (ScreenMutator.h keeps most inputs on the screen of the game running).
//
//     static MallocHeap heap;
//     static RunningGame running(setup);
//     GameHarness& game = running.Start(ShapeOf(data[0]));
//     ... play the input ...
//     running.Finish();

#include "app/FormCache.h"
#include "battle/core/Battle.h"
#include "foundation/RunLog.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/memory/Heap.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/HeapBalance.h"
#include "fuzz/KeptPixels.h"
#include "fuzz/ScreenShapes.h"
#include "media/sound/SoundSystem.h"
#include "tests/app/support/GameHarness.h"
#include "ui/app/Application.h"
#include "world/session/Session.h"
#include "world/session/SessionHost.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class RunningGame
{
public:
    // The game starts here already (on the first screen), so that the program's own statics that it
    // uses are made before this object is done and outlive it at the process's end.
    explicit RunningGame(GameHarness::Setup setup) : setup(std::move(setup))
    {
        runningScreen.Start(runningScreen.shape, [this] { Begin(); });
    }

    // The game of the next input, on the screen of that index.
    GameHarness& Start(std::size_t shape)
    {
        if (shape != runningScreen.shape)
            runningScreen.Start(shape,
                                [this]
                                {
                                    End();
                                    Begin();
                                });
        if (fresh)
        {
            fresh = false;
            return *harness;
        }
        if (setup.options.newGame)
        {
            MemoryStream stream;
            if (stream.Write(image.data(), u32(image.size())) != image.size())
                std::abort();
            stream.Rewind();
            if (!harness->Game().Load(stream) || !Session::Current())
                std::abort();
            RunLog::Note("session: restored the game's image");
            Session::Current()->Resume();
        }
        else if (setup.options.startGame)
            harness->Game().OpenMainScreen();
        return *harness;
    }

    void Finish()
    {
        Application* application = Application::Current();
        const bool settled = harness->IsRunning() && application->RunDepth() == 0 &&
                             application->ModalCount() == 0 && !Battle::Current();
        if (settled)
        {
            if (SessionHost* host = SessionHost::Current())
                host->CloseMapScreen();
            delete Session::Current();
            harness->Game().DeleteSave();
            harness->Game().DeleteUndo();
            harness->Game().Forms().ReleaseHiddenForms();
            // The screen is repainted now rather than in the next input: the areas the closed
            // screen left to repaint are blocks that input would give back.
            application->Update();
            // A restored image may hold objects that nobody holds, which the program deletes as
            // its next game starts (GameApplication::DeleteLeftovers); a game started here from the
            // build's data leaves none.
            if (setup.options.startGame && harness->Game().ObjectCount() != 0)
                std::abort(); // the game left persistent objects behind
            // The sounds the input started play out (the music loops on), so that their channels
            // and buffers go within the input: an input that ends with more blocks taken than
            // given back is played again by libFuzzer's leak check.
            for (int tick = 0; tick < SoundTicks && SoundsPlaying(); ++tick)
                application->ProcessEvents();
            EmptyCache();
            return;
        }
        End();
        // The next game starts within this input, which then gives back about what it took: the
        // next input, had it started the game, would end with thousands of blocks more than it
        // began with, and libFuzzer would play it again under its leak check.
        Begin();
    }

private:
    // The most events Finish handles while the input's sounds play out (each at least a 10 ms tick).
    static constexpr int SoundTicks = 1000;

    static bool SoundsPlaying()
    {
        const SoundSystem* sounds = SoundSystem::Current();
        if (!sounds)
            return false;
        const bool music = sounds->Music() && sounds->FindChannel(sounds->Music());
        return sounds->ChannelCount() > (music ? 1 : 0);
    }

    void Begin()
    {
        balance.emplace(*Heap::Current());
        harness = std::make_unique<GameHarness>(ScreenShapes[runningScreen.shape].On(setup));
        if (!harness->IsRunning())
            std::abort();
        // No input reads what was heard; kept, it would grow with every sound of every input.
        harness->Backend().WaveOut().KeepPlayed(false);
        if (setup.options.newGame)
        {
            MemoryStream stream;
            if (!Session::Current() || !harness->Game().Save(stream))
                std::abort();
            image.assign(stream.Data(), stream.Data() + stream.Size());
        }
        EmptyCache();
        fresh = true;
    }

    void End()
    {
        harness.reset();
        // The game left no block of the framework heap behind.
        balance->Check();
    }

    // The pictures and sounds the input read go within it, as the battle screen lets them go when
    // it opens, so that every input starts on an empty cache: an input that read more of them than
    // the one before ended with more blocks taken than given back, and libFuzzer played it again
    // for its leak check. The pixels come back from the kept copies (KeptPixels.h).
    static void EmptyCache()
    {
        if (ResourceCache* cache = ResourceCache::Current())
            cache->UnloadAll();
    }

    // The pictures' pixels, read once for all the games of the process.
    KeptPixels pixels;
    GameHarness::Setup setup;
    std::unique_ptr<GameHarness> harness;
    // The new game's image, as the start-up left it.
    std::vector<u8> image;
    // The game is as the start-up left it, for the next input.
    bool fresh = false;
    // The framework heap before the application.
    std::optional<HeapBalance> balance;
};

#include "app/main/WinMain.h"

#include "app/GameApplication.h"
#include "app/GameHooks.h"
#include "app/GameStartup.h"
#include "app/TurnLog.h"
#include "app/main/PlatformCheck.h"
#include "foundation/cache/ResourceCache.h"
#include "media/canvas/ScreenCanvas.h"
#include "platform/wince/CeDisplay.h"
#include "platform/wince/CeHeap.h"
#include "platform/wince/CeSystem.h"
#include "platform/wince/WinApi.h"

namespace
{
// Asked of the shell, the private heap's size, and what the memory message requires.
constexpr u32 ProgramMemory = 0x800000;
constexpr WCHAR Title[] = u"Marchfeud";
// The archive of the program's own records, texts and pictures, beside the program.
constexpr char OwnArchive[] = "Marchfeud.wad";
// The archive of the design size's records, beside it, which a wide surface reads first.
constexpr char WideArchive[] = "Wide.wad";
constexpr WCHAR MemoryTitle[] = u"Insufficient Memory";
constexpr WCHAR MemoryMessage[] =
    u"Marchfeud requires at least %d Mb of free program memory. However, only %d Mb "
    u"are currently available.\n\nPlease allocate more program memory and try again.";

void ShowMemoryMessage()
{
    MEMORYSTATUS status{};
    status.dwLength = sizeof status;
    GlobalMemoryStatus(&status);
    WCHAR text[512];
    wsprintfW(text, MemoryMessage, static_cast<int>(ProgramMemory >> 20),
              static_cast<int>(status.dwAvailPhys >> 20));
    MessageBoxW(nullptr, text, MemoryTitle, MB_OK | MB_ICONSTOP);
}
// Whether the command line holds the word, separated from the others by blanks.
bool HasWord(const WCHAR* commandLine, const char16_t* word)
{
    if (!commandLine)
        return false;
    const WCHAR* at = commandLine;
    while (*at)
    {
        while (*at == u' ')
            ++at;
        const char16_t* wanted = word;
        while (*wanted && *at == *wanted)
            ++at, ++wanted;
        if (!*wanted && (*at == u' ' || *at == 0))
            return true;
        while (*at && *at != u' ')
            ++at;
    }
    return false;
}

bool RunPlatformCheck()
{
    PlatformCheck check;
    return check.Run();
}

// Whether the game ran: a program folder without archives or a world to play ends it at once,
// which the program's exit code tells its caller.
bool RunGame(bool newGame)
{
    // The hooks come before the object store (whose base makes the Application through them) and
    // go after it.
    GameHooks hooks;
    GameApplication::Options options;
    options.newGame = newGame;
    options.ownArchive = OwnArchive;
    options.wideArchive = WideArchive;
    new GameApplication(options);
    if (ResourceCache* cache = ResourceCache::Current())
        cache->SetBudget(GameStartup::ResourceBudgetOf(ScreenCanvas::Current()));
    ObjectStore::Current()->RunApplication();
    GameApplication* game = GameApplication::Current();
    const bool ran = !game || game->StopReason()[0] == 0;
    TurnLog::Peaks();
    delete ObjectStore::Current();
    return ran;
}
} // namespace

int WinMain(HINSTANCE instance, HINSTANCE, WCHAR* commandLine, int)
{
    SHCloseApps(ProgramMemory);
    CeHeap heap(ProgramMemory);
    // Without its heap the program cannot hand out a single buffer: it says so and ends, however much
    // memory the device reports.
    if (heap.Capacity() == 0)
    {
        ShowMemoryMessage();
        return 0;
    }
    auto* system = new CeSystem(Title, instance);
    if (!system->Window())
    {
        delete system;
        return 0;
    }
    SetForegroundWindow(system->Window());
#ifdef MARCHFEUD_CE3
    if (CeDisplay* display = CeDisplay::Current())
        display->SetLowRes();
#endif
    system->Init();
    bool passed = true;
    if (HasWord(commandLine, u"--platform-check"))
        passed = RunPlatformCheck();
    else
        passed = RunGame(HasWord(commandLine, u"--new-game"));
    delete System::Current();
    return passed ? 0 : 1;
}

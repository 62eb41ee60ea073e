#pragma once

// Plays a whole game with the real program, one human turn per run: a fresh program folder (the
// program and the build's archives, Wide.wad among them, as the build lays them out) and a fresh
// config folder; the first run starts the game through the start screen and the new-game
// menus; every later run restores the save the run before left. Each run's script comes from the
// caller, who reads the state at the turn's start from the run before's log.

#include "tests/e2e/support/TurnScript.h"
#include "tests/e2e/support/WholeGameLog.h"
#include "tests/foundation/support/ScopedEnvironment.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/support/KnownFits.h"

#include <map>
#include <string>
#include <vector>

class WholeGameDriver : public ScopedEnvironment
{
public:
    struct Choice
    {
        // "Nation.Character" as the character selection names its cards.
        std::string nation;
        std::string character;
        // The difficulty's item; none keeps what the menu shows ("Squire" in a fresh config).
        std::string difficulty;
        // Taps on the players number's down button (from the map's four).
        int fewerPlayers = 0;
        // The chosen character's sheet held open from its card and pictured ("character").
        bool sheet = false;
    };

    // `options` go to every run after the screen's (such as "--memory-layout landscape"); a screen
    // wider than high ("320x240") is a landscape device.
    WholeGameDriver(const std::string& program, const std::string& screen,
                    std::vector<std::string> options = {});
    // In a test, every run's `shot` checks the forms shown (--fit-check); unless the test failed
    // already, what the runs found is compared with the known fit failures of the test, the
    // program and the screen (KnownFits).
    ~WholeGameDriver();

    // The first run's script: the start screen's new game, the choice, the start, the first turn's
    // dialog closed; the caller adds the turn.
    TurnScript NewGame(const Choice& choice);
    // A later run's script: the restored map screen waited for, its turn dialog closed, its report
    // (which every turn after the first brings: the stock record at least) pictured and closed.
    TurnScript Resume();
    // An empty script for the next run, its pictures named "run-N-NAME.png".
    TurnScript Blank() const { return TurnScript(shots.string(), "run-" + std::to_string(runs + 1) + "-"); }

    // Runs the program with the script; the run's log is kept as "run-N.log". False with the
    // reason in `error` when the program failed.
    bool Run(const TurnScript& script, std::string& error);
    int Runs() const { return runs; }
    // Plays the script as the next run would, then puts the game's and the config's files back as
    // they were (the pictures go elsewhere): what the computers' turns bring, which a script
    // cannot ask, is read from the rehearsal's log before the run itself is written. The log of a
    // program that failed too. `left`, when given, receives the game's files the rehearsal left
    // (by name, as Outputs names them).
    WholeGameLog Rehearse(const TurnScript& script, std::map<std::string, std::string>* left = nullptr);
    WholeGameLog LastLog() const;

    // What the game left: every run's log, the pictures and the save files, by name.
    std::map<std::string, std::string> Outputs() const;
    const std::filesystem::path& Folder() const { return game; }
    // The text of the preferences both programs keep in the config folder's registry file.
    std::string Registry() const;
    // Replaces that file's text, as a registry left so by a run would hold it.
    void WriteRegistry(const std::string& text) const;

    // The person's answer to a form a battle or a computer's turn opened (as the run's log names
    // it; `index` counts the answers of one run): the land defended, the battle started (in the
    // battle dialog or on the battle screen), the result or the message closed.
    static void Answer(TurnScript& turn, const std::string& form, size_t index);
    // The forms the computers' turns opened for the person in the log, in the order it shows them
    // between the end of the person's turn and the start of the next: an attack on the person's
    // land asks whether to defend it, the battle is fought on the battle screen (or watched in the
    // battle dialog), and its result is told.
    static std::vector<std::string> Interruptions(const WholeGameLog& log, const std::string& person);
    // The turn's script up to the act that ends it, finished: the forms the computers' turns open
    // answered and the next human turn waited for, rehearsed (when asked) until the turn plays
    // through to the next one's report. `report`, when given, receives the cards of that report,
    // page by page, as the last rehearsal showed them (none without one).
    TurnScript Finish(const TurnScript& body, const std::string& person, bool rehearse,
                      std::vector<std::vector<std::string>>* report = nullptr);
    // The console allowed by the preferences, from the map screen and back to it.
    static void AllowConsole(TurnScript& turn, const std::string& shot);

private:
    // Keeps the fit check's failures of a run's log.
    void NoteFits(const WholeGameLog& log);
    // A run's command line: headless on the screen with the options, the script and the log.
    std::vector<std::string> Arguments(const std::string& script, const std::string& log) const;

    std::string program;
    std::string screen;
    std::vector<std::string> options;
    TempFolder scratch;
    std::filesystem::path game;
    std::filesystem::path shots;
    int runs = 0;
    std::vector<KnownFits::Seen> fits;
};

#pragma once

// A running game (DialogGame) for the tests of the turn report: a person against three computers on
// Fenreach (or Ysolde and Mattock in a hotseat game), at the person's first turn, with the person's
// records cleared
// so that each test posts the ones it needs. The run's log is recorded, and every message box the
// game shows is noted with its text as it opens.

#include "app/dialogs/ReportDialog.h"
#include "foundation/RunLog.h"
#include "tests/app/dialogs/DialogGameFixture.h"

#include <string>
#include <utility>
#include <vector>

class Component;
class Land;
class Player;
class Record;

class ReportFixture : public DialogGameFixture
{
public:
    struct Options
    {
        bool hotseat = false;
        // Fixture documents beside the build's data (they are found first).
        std::vector<std::pair<std::string, std::string>> files;
        i16 width = 240;
        i16 height = 320;
    };

    explicit ReportFixture(const Options& options);
    ~ReportFixture();

    bool IsRunning() const { return game->IsRunning(); }
    std::string Failure() const { return game->Failure(); }
    GameHarness& Game() { return game->Harness(); }

    // A land the player owns, and one it does not.
    static Land* OwnLand(Player* player);
    // Posts the record to the current player; the player owns it.
    static Record* Post(Record* record);
    // The report of the form cache, made ready; null without its record.
    ReportDialog* Report();

    // The script that taps the component's middle.
    static std::string TapAt(const Component* component, const char* time = "+0");

    // The lines of the run's log that start with the prefix.
    std::vector<std::string> Logged(const std::string& prefix) const;
    // The texts of the message boxes shown since the last call, in order.
    std::vector<std::string> TakeMessages();

private:
    class Log : public RunLog
    {
    public:
        Log() { RunLog::Install(this); }
        void Write(const char* what) override;

        std::vector<std::string> lines;
        std::vector<std::string> messages;
    };

    Log log;
};

// Applying a "Preferences" record of 50 values (20 texts, 20 integers, 10 booleans), as every start
// does: into the in-memory store of tools and tests (the baseline), into the registry store over the
// host's registry in memory, and over the registry file: at a first start, which writes the file
// after every value, and at every later one, when the values are already there.

#include "bench/IterationClock.h"
#include "foundation/datatree/Node.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/settings/Settings.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/wince/CeRegistry.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
// The record, parsed once for all runs and kept to the end (its lists live on the framework heap).
const Node& Preferences()
{
    static std::string text;
    static Node* root = nullptr;
    if (root)
        return *root->FirstChild();
    root = new Node;
    text = "Preferences:Preferences {\n";
    for (int i = 0; i < 20; ++i)
        text += "  Text" + std::to_string(i) + ":String(\"value number " + std::to_string(i) + "\");\n";
    for (int i = 0; i < 20; ++i)
        text += "  Number" + std::to_string(i) + ":Integer(" + std::to_string(i * 1000) + ");\n";
    for (int i = 0; i < 10; ++i)
        text += "  Flag" + std::to_string(i) + ":Boolean(true);\n";
    text += "}\n";
    char* cursor = text.data();
    root->ParseBlock(cursor, nullptr);
    return *root->FirstChild();
}

void PreferencesIntoMemory(benchmark::State& state)
{
    const Node& record = Preferences();
    for (auto _ : state)
    {
        IterationClock clock(state);
        MemoryInstalledSettings settings;
        Settings::LoadTyped(record);
        benchmark::DoNotOptimize(settings.GetInteger("Number19", 0));
    }
}

void PreferencesIntoRegistry(benchmark::State& state)
{
    const Node& record = Preferences();
    HeadlessBackend host;
    HostBackend::Install(&host);
    for (auto _ : state)
    {
        IterationClock clock(state);
        CeRegistry settings(u"Marchfeud");
        Settings::LoadTyped(record);
        benchmark::DoNotOptimize(settings.GetInteger("Number19", 0));
    }
}

// A fresh registry file for each run with `fresh`, else one file that already holds the values.
void IntoRegistryFile(benchmark::State& state, bool fresh)
{
    const Node& record = Preferences();
    char folder[] = "/tmp/marchfeud-bench-XXXXXX";
    if (!mkdtemp(folder))
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::string file = std::string(folder) + "/registry";
    HeadlessBackend host;
    HostBackend::Install(&host);
    host.UseRegistryFile(file);
    for (auto _ : state)
    {
        IterationClock clock(state);
        if (fresh)
        {
            clock.Pause();
            unlink(file.c_str());
            host.UseRegistryFile(file);
            clock.Resume();
        }
        CeRegistry settings(u"Marchfeud");
        Settings::LoadTyped(record);
        benchmark::DoNotOptimize(settings.GetInteger("Number19", 0));
    }
    unlink(file.c_str());
    rmdir(folder);
}

void PreferencesIntoRegistryFileFirstStart(benchmark::State& state)
{
    IntoRegistryFile(state, true);
}

void PreferencesIntoRegistryFileLaterStart(benchmark::State& state)
{
    IntoRegistryFile(state, false);
}
} // namespace

BENCHMARK(PreferencesIntoMemory)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(PreferencesIntoRegistry)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(PreferencesIntoRegistryFileFirstStart)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(PreferencesIntoRegistryFileLaterStart)->Unit(benchmark::kMicrosecond)->UseManualTime();

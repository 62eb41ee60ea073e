// Parsing speed of the data-tree text format on a generated document of about 1 MB, beside a plain
// byte scan of the same text as the bound no parser can beat.

#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Forms, looks and string tables as the game's documents write them.
const std::string& Document()
{
    static const std::string text = []
    {
        std::string out;
        char entry[1024];
        for (int i = 0; out.size() < 1024 * 1024; ++i)
        {
            std::snprintf(entry, sizeof entry,
                          "// Form %d\n"
                          "Form%d:Form(\"@Forms.Title%d\", 0, 0, 240, 320) {\n"
                          "  .Style(Default);\n"
                          "  .Memory(40000);\n"
                          "  Ok%d:Button(\"Ok\", 10, 280, 80, 24) { .Event(Click, \"Form.Close\"); "
                          ".Hint(\"Closes \\\"this\\\" form\"); }\n"
                          "  Caption%d:Label(\"A longer text\\nover two lines\", taCenter, 0x00FF00) ;\n"
                          "#if Square\n"
                          "  Wide%d:Panel(alClient) { Image(Icons.Shield, 4, 4); }\n"
                          "#else\n"
                          "  Narrow%d:Panel(alTop, 48);\n"
                          "#endif\n"
                          "}\n",
                          i, i, i, i, i, i, i);
            out += entry;
        }
        return out;
    }();
    return text;
}

void BM_ParseDocument(benchmark::State& state)
{
    const std::string& text = Document();
    std::vector<char> buffer(text.size() + 1);
    Heap* heap = Heap::Current();
    for (auto _ : state)
    {
        state.PauseTiming();
        std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
        Node* root = new Node();
        state.ResumeTiming();
        char* cursor = buffer.data();
        root->ParseBlock(cursor);
        benchmark::DoNotOptimize(root->ChildCount());
        state.PauseTiming();
        delete root;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    if (heap)
        state.counters["heap_peak_bytes"] = static_cast<double>(heap->PeakBytes());
}
BENCHMARK(BM_ParseDocument)->Unit(benchmark::kMillisecond);

// Visits every byte once with a branch on it, as the parser's tightest loop must.
void BM_ByteScan(benchmark::State& state)
{
    const std::string& text = Document();
    for (auto _ : state)
    {
        u32 lines = 0;
        for (const char* p = text.c_str(); *p; ++p)
            if (*p == '\n')
                ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ByteScan)->Unit(benchmark::kMillisecond);

} // namespace

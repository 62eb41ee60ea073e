// The data-tree text format and its binary form, on a generated document of about 1 MB and on
// every document of the game's own archives:
// - parsing, beside a plain byte scan of the same text (every byte visited once with a branch on
//   it, the bound no parser can beat) and memchr over it;
// - loading a document's stored binary form from memory, beside memcpy of the stored bytes.

#include "bench/BaselineRun.h"
#include "bench/GameArchives.h"
#include "bench/HeapMeter.h"
#include "foundation/datatree/Document.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/MemoryStream.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Forms, looks and string tables as the game's documents write them.
const std::string& Generated()
{
    // The text is built on the first call and kept in a function-local static, so every later call
    // returns the same string without formatting it again.
    static const std::string text = []
    {
        std::string out;
        char entry[1024];
        // Each entry is one form numbered by i, so names such as Form0 and Form1 stay distinct.
        // The loop stops only once the text has reached 1048576 bytes, so the last entry leaves it
        // a little longer.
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

// Sums the texts' lengths without their terminating zeros; Parse multiplies this by the iteration
// count for its bytes-processed figure.
u32 TotalSize(const std::vector<std::string>& texts)
{
    u32 total = 0;
    for (const std::string& text : texts)
        total += static_cast<u32>(text.size());
    return total;
}

// The nodes of a tree and the values they hold, so that times can be read per node.
void CountTree(const Node& node, double& nodes, double& values)
{
    nodes += 1;
    values += node.ValueCount();
    for (u16 i = 0; i < node.PropertyCount(); ++i)
        CountTree(*node.Property(i), nodes, values);
    for (u16 i = 0; i < node.ChildCount(); ++i)
        CountTree(*node.Child(i), nodes, values);
}

void ReportTrees(benchmark::State& state, const Node* const* roots, std::size_t count)
{
    // Kept as doubles because benchmark counters are doubles.
    double nodes = 0;
    double values = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (roots[i])
            CountTree(*roots[i], nodes, values);
    state.counters["nodes"] = nodes;
    state.counters["values"] = values;
}

// Walks up to the terminating zero, branching on every byte. The returned count goes to
// DoNotOptimize so that the loop cannot be dropped.
u32 ByteScan(const char* text)
{
    u32 lines = 0;
    for (const char* p = text; *p; ++p)
        if (*p == '\n')
            ++lines;
    return lines;
}

// Copies of the texts that the parser may write into, renewed before every parse.
class Workspace
{
public:
    // Each buffer gets one extra byte for the terminating zero. The texts are held by reference,
    // so the vector passed in must outlive the workspace.
    explicit Workspace(const std::vector<std::string>& texts) : texts(texts)
    {
        for (const std::string& text : texts)
            buffers.emplace_back(text.size() + 1);
    }

    // Copies each text back with its zero, undoing whatever the previous parse wrote into the
    // buffer.
    void Renew()
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            std::memcpy(buffers[i].data(), texts[i].c_str(), texts[i].size() + 1);
    }

    std::size_t Count() const { return texts.size(); }
    char* Text(std::size_t i) { return buffers[i].data(); }

private:
    const std::vector<std::string>& texts;
    std::vector<std::vector<char>> buffers;
};

void Parse(benchmark::State& state, const std::vector<std::string>& texts)
{
    // For the game's documents an empty list means the archives are not built, so the run is
    // skipped rather than timing nothing.
    if (texts.empty())
    {
        state.SkipWithError("the game's archives are not built");
        return;
    }
    Workspace workspace(texts);
    // The trees are held outside the timed step, so freeing the previous iteration's trees happens
    // in the untimed step.
    std::vector<std::unique_ptr<Node>> roots(texts.size());
    HeapMeter meter;
    BaselineRun run(state, {{"x_bytescan",
                             [&]
                             {
                                 for (const std::string& text : texts)
                                     benchmark::DoNotOptimize(ByteScan(text.c_str()));
                             }},
                            {"x_memchr", [&]
                             {
                                 for (const std::string& text : texts)
                                     benchmark::DoNotOptimize(std::memchr(text.c_str(), 0, text.size() + 1));
                             }}});
    run.Run(
        [&]
        {
            // The untimed step runs before each parse: the old trees are freed and the buffers
            // restored, so every parse starts from the original text.
            for (auto& root : roots)
                root.reset();
            workspace.Renew();
        },
        [&]
        {
            for (std::size_t i = 0; i < workspace.Count(); ++i)
            {
                roots[i] = std::make_unique<Node>();
                char* cursor = workspace.Text(i);
                roots[i]->ParseBlock(cursor);
            }
        });
    // The counters describe the trees of the last iteration, gathered after the timing has ended.
    std::vector<const Node*> parsed;
    for (const auto& root : roots)
        parsed.push_back(root.get());
    ReportTrees(state, parsed.data(), parsed.size());
    for (auto& root : roots)
        root.reset();
    // For example, 10 iterations over the 1 MB generated text report about 10 MB processed.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * TotalSize(texts));
    state.counters["documents"] = double(texts.size());
    meter.Report(state);
}

void ParseGenerated(benchmark::State& state)
{
    // A single document: a copy of the generated text, held in a static vector built on the first
    // call.
    static const std::vector<std::string> texts = {Generated()};
    Parse(state, texts);
}

void ParseGameDocuments(benchmark::State& state)
{
    Parse(state, GameArchives::DocumentTexts());
}

// The stored binary form of each document (its text, then the tree), read back from memory.
void LoadBinary(benchmark::State& state, const std::vector<std::string>& texts)
{
    if (texts.empty())
    {
        state.SkipWithError("the game's archives are not built");
        return;
    }
    HeapDataBlockRegistry registry;
    std::vector<std::unique_ptr<MemoryStream>> images;
    u32 imageBytes = 0;
    // Outside the timing, each text is parsed into a Document and written to its own memory
    // stream. imageBytes sums the sizes of these streams.
    for (const std::string& text : texts)
    {
        MemoryStream source;
        (void)source.Write(text.data(), static_cast<u32>(text.size()));
        // Rewound so that the Document reads the text from its start.
        source.Rewind();
        Document document(source);
        auto image = std::make_unique<MemoryStream>();
        document.Write(*image);
        imageBytes += image->Size();
        images.push_back(std::move(image));
    }
    std::vector<std::unique_ptr<Document>> documents(texts.size());
    // Large enough to hold every image end to end for the memcpy baseline.
    std::vector<u8> copy(imageBytes);
    HeapMeter meter;
    BaselineRun run(state, {{"x_memcpy", [&]
                             {
                                 u8* to = copy.data();
                                 for (const auto& image : images)
                                 {
                                     std::memcpy(to, image->Data(), image->Size());
                                     to += image->Size();
                                 }
                                 benchmark::DoNotOptimize(copy.data());
                             }}});
    bool loaded = true;
    run.Run(
        [&]
        {
            for (auto& document : documents)
                document.reset();
            // Every image is rewound so that each Load reads its stream from the beginning.
            for (auto& image : images)
                image->Rewind();
        },
        [&]
        {
            for (std::size_t i = 0; i < images.size(); ++i)
            {
                documents[i] = std::make_unique<Document>();
                // Load is called first and its result then combined with the flag, so every
                // document still loads after an earlier failure.
                loaded = documents[i]->Load(*images[i]) && loaded;
            }
        });
    std::vector<const Node*> trees;
    // Each Document is passed as a const Node pointer and counted as the root of its tree.
    for (const auto& document : documents)
        trees.push_back(document.get());
    ReportTrees(state, trees.data(), trees.size());
    for (auto& document : documents)
        document.reset();
    // The failure is reported only after the timing, so the run still finishes and its counters
    // are still set.
    if (!loaded)
        state.SkipWithError("a stored document did not load");
    // The bytes processed here are the stored images' bytes, not the text's bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * imageBytes);
    state.counters["image_bytes"] = double(imageBytes);
    meter.Report(state);
}

void LoadBinaryGenerated(benchmark::State& state)
{
    static const std::vector<std::string> texts = {Generated()};
    LoadBinary(state, texts);
}

void LoadBinaryGameDocuments(benchmark::State& state)
{
    LoadBinary(state, GameArchives::DocumentTexts());
}

} // namespace

// Every benchmark takes its time from the run itself. The 1 MB generated document is shown in
// milliseconds, the game's documents in microseconds.
BENCHMARK(ParseGenerated)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ParseGameDocuments)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadBinaryGenerated)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadBinaryGameDocuments)->UseManualTime()->Unit(benchmark::kMicrosecond);

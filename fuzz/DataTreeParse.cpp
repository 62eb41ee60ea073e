// Parses arbitrary bytes as a data-tree document, with conditional lines evaluated against a
// settings store holding a few values, then checks that the tree survives the binary form and that
// a parse with warnings builds the same tree as a silent one.

#include "foundation/datatree/Node.h"
#include "foundation/datatree/ParseWarnings.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/streams/MemoryStream.h"

#include <cstdint>
#include <cstring>

namespace
{

// A text copy the parser may write into, NUL-terminated.
char* CopyText(const uint8_t* data, size_t size)
{
    char* text = static_cast<char*>(FrameworkAlloc(static_cast<u32>(size + 1)));
    if (!text)
        return nullptr;
    std::memcpy(text, data, size);
    text[size] = 0;
    return text;
}

// Texts are compared as pointers, which fits only trees whose texts point into the same buffer, as
// a tree loaded from binary over silentText does.
bool SameTree(const Node& a, const Node& b)
{
    if (a.GetName() != b.GetName() || a.GetType() != b.GetType() || a.ValueCount() != b.ValueCount() ||
        a.PropertyCount() != b.PropertyCount() || a.ChildCount() != b.ChildCount())
        return false;
    for (u8 i = 0; i < a.ValueCount(); ++i)
        if (a.GetText(i) != b.GetText(i))
            return false;
    for (u16 i = 0; i < a.PropertyCount(); ++i)
        if (!SameTree(*a.Property(i), *b.Property(i)))
            return false;
    for (u16 i = 0; i < a.ChildCount(); ++i)
        if (!SameTree(*a.Child(i), *b.Child(i)))
            return false;
    return true;
}

// The same shape with texts compared by content, for trees over two copies of one text.
bool SameShape(const Node& a, const Node& b, const char* baseA, const char* baseB)
{
    // Two texts match when both are null, or both sit at the same offset from their own copy's
    // start.
    auto same = [&](const char* x, const char* y)
    { return (!x && !y) || (x && y && x - baseA == y - baseB); };
    if (!same(a.GetName(), b.GetName()) || !same(a.GetType(), b.GetType()) ||
        a.ValueCount() != b.ValueCount() || a.PropertyCount() != b.PropertyCount() ||
        a.ChildCount() != b.ChildCount())
        return false;
    for (u8 i = 0; i < a.ValueCount(); ++i)
        if (!same(a.GetText(i), b.GetText(i)))
            return false;
    for (u16 i = 0; i < a.PropertyCount(); ++i)
        if (!SameShape(*a.Property(i), *b.Property(i), baseA, baseB))
            return false;
    for (u16 i = 0; i < a.ChildCount(); ++i)
        if (!SameShape(*a.Child(i), *b.Child(i), baseA, baseB))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    // The settings store is built once per process, on first use, and is never freed; conditional
    // lines are evaluated against its values.
    static MemoryInstalledSettings* settings = []
    {
        MemoryInstalledSettings* store = new MemoryInstalledSettings();
        store->SetInteger("Square", 1);
        store->SetInteger("Sound", 0);
        store->SetString("Language", "de");
        store->SetString("Empty", "");
        return store;
    }();
    (void)settings;
    // The 1 MiB limit keeps size + 1 within the u32 that FrameworkAlloc and LoadBinary take.
    if (size > 0x100000)
        return 0;

    // ParseBlock may write into its text, so each parse gets its own fresh copy of the input.
    char* silentText = CopyText(data, size);
    char* warnedText = CopyText(data, size);
    if (silentText && warnedText)
    {
        Node silent;
        char* cursor = silentText;
        // ParseBlock advances the cursor past what it consumed; ending exactly on the terminating
        // NUL at silentText + size is still inside the buffer.
        silent.ParseBlock(cursor);
        if (cursor < silentText || cursor > silentText + size)
            __builtin_trap();

        {
            // Passing a warnings table must change neither the tree built nor where the cursor
            // stops; only the collected warnings may differ.
            ParseWarnings warnings(warnedText);
            Node warned;
            char* warnedCursor = warnedText;
            warned.ParseBlock(warnedCursor, &warnings);
            // Positions are compared as offsets from each copy's start, so a name at silentText +
            // 5 matches one at warnedText + 5.
            if (!SameShape(silent, warned, silentText, warnedText) ||
                warnedCursor - warnedText != cursor - silentText)
                __builtin_trap();
            char message[256];
            // Each warning is formatted into a 256-byte buffer, so long messages must be cut to
            // fit; the text itself is discarded.
            for (u16 i = 0; i < warnings.Count(); ++i)
                warnings.Describe(i, message, sizeof message);

            // Warnings whose lines are counted after the parse, in the bytes as they were, have
            // the lines the table gives.
            char* laterText = CopyText(data, size);
            // This copy stays unparsed, so NumberLines counts lines in the bytes as they were, not
            // in the copy the parse may have written into.
            char* original = CopyText(data, size);
            if (laterText && original)
            {
                ParseWarnings later(laterText, ParseWarnings::Lines::Later);
                Node again;
                char* laterCursor = laterText;
                again.ParseBlock(laterCursor, &later);
                later.NumberLines(original);
                // Counting lines later must give the same problems at the same lines, index by
                // index, as counting them during the parse.
                if (later.Count() != warnings.Count())
                    __builtin_trap();
                for (u16 i = 0; i < later.Count(); ++i)
                    if (later.Problem(i) != warnings.Problem(i) || later.Line(i) != warnings.Line(i))
                        __builtin_trap();
            }
            // Both copies are freed here, whether or not both allocations succeeded.
            FrameworkFree(laterText);
            FrameworkFree(original);
        }

        MemoryStream stream;
        // The stored form records text positions relative to silentText, so loading against the
        // same base must give back identical pointers, which SameTree compares directly.
        silent.SaveBinary(stream, silentText);
        stream.Rewind();
        Node loaded;
        // A failed write leaves an incomplete stream, so no round trip is checked then.
        if (!stream.WriteFailed())
        {
            if (!loaded.LoadBinary(stream, silentText, static_cast<u32>(size + 1)) ||
                !SameTree(silent, loaded))
                __builtin_trap();
        }

        // Sorting comes after the round-trip check, since SameTree compares children in their
        // parsed order; the lookups' results are discarded.
        silent.SortChildren();
        (void)silent.FindSortedChild("Form");
        (void)silent.FindChild(nullptr, "Form", true);
    }
    // The texts are freed only after every Node pointing into them has gone out of scope.
    FrameworkFree(silentText);
    FrameworkFree(warnedText);
    return 0;
}

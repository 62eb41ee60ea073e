#include "foundation/datatree/Document.h"

#include "foundation/datatree/ParseWarnings.h"

#include "foundation/files/FileEntry.h"
#include "foundation/memory/DataBlock.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/memory/Heap.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/String.h"
#include "foundation/text/StringList.h"

Document::Document() = default;

Document::Document(InStream& stream)
{
    // A stream that cannot be read leaves the document empty, which is all a constructor can say.
    (void)ReadText(stream);
}

Document::Document(const FileEntry& entry)
{
    InStream* stream = entry.OpenRead();
    if (stream == nullptr)
        return;
    (void)ReadText(*stream);
    delete stream;
}

Document::~Document()
{
    Reset();
}

Document* Document::FromFile(const FileEntry& entry, StringList* warnings, const char* source)
{
    auto* document = new Document();
    InStream* stream = entry.OpenRead();
    if (stream == nullptr)
        return document;
    (void)document->ReadText(*stream, warnings, source);
    delete stream;
    return document;
}

void Document::Reset()
{
    Clear();
    if (text != nullptr)
    {
        text->Release();
        text = nullptr;
    }
}

bool Document::ReadText(InStream& stream, StringList* warnings, const char* source)
{
    Reset();
    const u32 start = stream.Tell();
    const u32 size = stream.Size();
    // The text needs one byte more for its terminating NUL.
    if (size == UINT32_MAX)
        return false;
    DataBlock* block = NewBlock(size + 1);
    if (block == nullptr)
        return false;
    if (stream.ReadBlock(*block, 0, size) != size)
    {
        block->Release();
        return false;
    }
    char* data = static_cast<char*>(block->Lock());
    data[size] = '\0';
    char* cursor = data;
    if (warnings)
    {
        // The parser rewrites the text, so the warnings' lines are counted in the bytes read
        // again, and only when there are warnings: most documents have none.
        ParseWarnings found(data, ParseWarnings::Lines::Later);
        ParseBlock(cursor, &found);
        if (found.Count() > 0)
            NumberLines(found, stream, start, size);
        for (u16 i = 0; i < found.Count(); i++)
        {
            char what[256];
            found.Describe(i, what, sizeof what);
            String line;
            if (line.Format("%s:%u: %s", source ? source : "?", static_cast<unsigned>(found.Line(i)), what))
                (void)warnings->Add(line.CStr());
        }
    }
    else
        ParseBlock(cursor);
    block->Unlock();
    text = block;
    return true;
}

void Document::NumberLines(ParseWarnings& warnings, InStream& stream, u32 start, u32 size)
{
    // Without room or without the same bytes again the warnings keep no line (0).
    auto* original = static_cast<char*>(FrameworkAlloc(size + 1));
    if (original == nullptr)
        return;
    stream.Seek(static_cast<i32>(start), 0);
    if (start <= INT32_MAX && stream.Tell() == start && stream.Read(original, size) == size)
    {
        original[size] = '\0';
        warnings.NumberLines(original);
    }
    FrameworkFree(original);
}

DataBlock* Document::NewBlock(u32 size)
{
    DataBlockRegistry* registry = DataBlockRegistry::Current();
    DataBlock* block = registry != nullptr ? registry->Add(size) : nullptr;
    if (block != nullptr && (block->Data() == nullptr || block->Size() != size))
    {
        block->Release();
        return nullptr;
    }
    return block;
}

void Document::Read(InStream& stream)
{
    (void)Load(stream);
}

bool Document::Load(InStream& stream)
{
    Reset();
    const u32 size = stream.ReadU32();
    // The size is trusted only as far as the stream can back it, before anything is allocated. A
    // stored size of 0 (a document that had no text) gets a text of one NUL byte, so that the tree
    // reader has a text to hold its offsets against; such a tree can only carry null texts and "".
    if (stream.ReadFailed() || size > stream.Remaining())
        return false;
    DataBlock* block = NewBlock(size == 0 ? 1 : size);
    if (block == nullptr)
        return false;
    text = block;
    const char* data = reinterpret_cast<const char*>(block->Data());
    if (size == 0)
        block->Data()[0] = 0;
    else if (stream.ReadAll(*block) != size)
    {
        Reset();
        return false;
    }
    // The tree reader checks that the text ends in NUL and that every offset lies inside it, so
    // that every text of the loaded tree ends inside the block.
    if (!LoadBinary(stream, data, block->Size()))
    {
        Reset();
        return false;
    }
    name = nullptr;
    type = nullptr;
    return true;
}

void Document::Write(OutStream& stream) const
{
    const u32 size = text != nullptr ? text->Size() : 0;
    stream.WriteU32(size);
    if (text != nullptr)
        stream.WriteObject(*text);
    SaveBinary(stream, text != nullptr ? reinterpret_cast<const char*>(text->Data()) : nullptr);
}

#pragma once

// One parsed data-tree file: a node whose children are the file's top-level entries and which owns
// the text they all point into. The text lives in a data block from the process-wide block
// registry, terminated by a NUL byte that the document adds; the parser writes into it.
//
// The stored form is the text block's size (u32), its bytes, then the tree in binary form with
// every text stored as its offset into the block. Reading checks what it trusts: the size against
// the bytes the stream holds, the block's final NUL, and every offset against the block, so that
// every name and value of a loaded tree ends inside the block. A document that cannot be read is
// left empty.

#include "foundation/Types.h"
#include "foundation/datatree/Node.h"
#include "foundation/text/Serializable.h"

class DataBlock;
class FileEntry;
class InStream;
class OutStream;
class ParseWarnings;
class StringList;

class Document : public Node, public Serializable
{
public:
    // An empty document: no text, no entries.
    Document();
    // Parses the whole stream; a stream that cannot be read gives an empty document.
    explicit Document(InStream& stream);
    // Parses the file; a file that cannot be opened or read gives an empty document.
    explicit Document(const FileEntry& entry);
    ~Document() override;

    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // A new document parsed from the file (empty when the file cannot be read); the caller owns it.
    // With a list given, every parse warning is appended to it as "source:line: what" (ParseWarnings).
    static Document* FromFile(const FileEntry& entry, StringList* warnings = nullptr,
                              const char* source = nullptr);

    // Replaces the document by the stream's Size bytes, read from its current position (callers
    // hand over a stream at its start). False, leaving the document empty, when that size cannot be
    // held with its terminating NUL, no block can be made for it, or the stream gives fewer bytes.
    // The warnings are FromFile's.
    [[nodiscard]] bool ReadText(InStream& stream, StringList* warnings = nullptr,
                                const char* source = nullptr);

    // The stored form. Read leaves an empty document when the stored form is refused; Load says so.
    void Read(InStream& stream) override;
    void Write(OutStream& stream) const override;
    [[nodiscard]] bool Load(InStream& stream);

    // The text block; null for an empty document.
    DataBlock* Text() const { return text; }

private:
    // Releases the text and destroys the tree.
    void Reset();
    // Gives the warnings of a parse their lines, from the text's bytes read again: size bytes from
    // start in the stream.
    static void NumberLines(ParseWarnings& warnings, InStream& stream, u32 start, u32 size);
    // A block of exactly size bytes from the current registry; null when there is no registry or
    // the block or its bytes could not be made.
    static DataBlock* NewBlock(u32 size);

    DataBlock* text = nullptr;
};

#pragma once

// A block registry, a library and a text table for tests of documents and lookups, with helpers
// that parse a document from text. Members are destroyed in reverse order, so the documents the
// library owns release their blocks while the registry still exists.

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/streams/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>

class DataTreeFixture : public ::testing::Test
{
protected:
    // A new document parsed from the text; the caller owns it.
    static Document* Parse(const char* text)
    {
        MemoryStream stream(0);
        stream.WriteCText(text);
        stream.Rewind();
        return new Document(stream);
    }

    // Parses the text and hands the document to the library.
    Document& AddDocument(const char* text)
    {
        Document* document = Parse(text);
        library.AddDocument(document);
        return *document;
    }

    HeapDataBlockRegistry registry;
    Library library;
    TextTable table;
};

/*
 * Keeps the loaded documents and the include trees in two owned lists, searches the documents in
 * load order for records by name and type, and holds the design ratio that scaling goes through.
 * Lookups that find nothing fall back to the empty node made in the constructor. Dotted text
 * lookups go to the current text table.
 */
#include "foundation/datatree/Library.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"

// The empty node exists before Install runs, so the environment's EmptyNode never hands out null.
Library::Library() : emptyNode(new Node())
{
    NodeEnvironment::Install(this);
}

Library::~Library()
{
    delete emptyNode;
    emptyNode = nullptr;
}

void Library::AddDocument(Document* document)
{
    documents.Adopt(document);
}

void Library::AddSecondary(Node* node)
{
    includes.Adopt(node);
}

u16 Library::DocumentCount() const
{
    return documents.Count();
}

Document* Library::GetDocument(u16 index) const
{
    return static_cast<Document*>(documents.At(index));
}

Node* Library::FindNodeOrNull(const char* name, const char* type, bool recursive) const
{
    if (name == nullptr)
        return nullptr;
    // The first match wins, so a record in an earlier document hides one of the same name in a
    // later one.
    for (Node* document : documents)
    {
        Node* found = document->FindChild(name, type, recursive);
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

Node* Library::FindNode(const char* name, const char* type, bool recursive) const
{
    Node* found = FindNodeOrNull(name, type, recursive);
    return found != nullptr ? found : emptyNode;
}

void Library::Collect(NodeRefList& list, const char* type, bool recursive) const
{
    for (Node* document : documents)
        document->CollectChildren(list, type, recursive);
}

void Library::LocalizeAll(char prefix)
{
    for (Node* document : documents)
        document->Localize(prefix);
}

bool Library::SetScale(const Ratio& ratio)
{
    // A ratio with a zero numerator or denominator leaves designRatio as it was.
    if (ratio.Numerator() == 0 || ratio.Denominator() == 0)
        return false;
    designRatio.Assign(ratio);
    return true;
}

i16 Library::Scale(i16 value) const
{
    return designRatio.Scale(value);
}

i16 Library::Unscale(i16 value) const
{
    return designRatio.Unscale(value);
}

const char* Library::LookupDotted(const char* dotted, const char* defaultText) const
{
    const TextTable* table = TextTable::Current();
    // Without a text table the caller's default comes back unchanged.
    return table != nullptr ? table->LookupDotted(dotted, defaultText) : defaultText;
}

#pragma once

// The library: the one owner of every loaded document and the place where a record is found by
// name and type, whatever file it came from.
//
// Documents are searched in the order they were added, so a record in an earlier document hides
// one of the same name in a later document. Trees made for includes are owned here too but are
// never searched. Documents stay until the library is destroyed, because node texts (and, after
// localisation, texts of other documents) point into them.
//
// Lookups that find nothing return the shared empty node, whose readers all give their defaults.
// The library also holds the design ratio by which data-tree geometry is scaled. It is the nodes'
// environment: through it they find the empty node, the design ratio and, while a text table
// exists, the localised texts.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/datatree/NodeEnvironment.h"
#include "foundation/datatree/NodeLists.h"
#include "foundation/geometry/Ratio.h"

class Document;
class Node;

class Library : public NodeEnvironment, public CurrentInstance<Library>
{
public:
    // The current library, not the installed NodeEnvironment.
    using CurrentInstance<Library>::Current;
    // Becomes the current library and installs itself as the nodes' environment (there is one
    // library at a time).
    Library();
    // Clears the current library and the environment, then destroys every document and include
    // tree.
    ~Library() override;

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Never null while the library exists.
    Node* EmptyNode() override { return emptyNode; }

    // The library takes ownership; a null document is ignored.
    void AddDocument(Document* document);
    // Takes ownership of a tree made for an include; it is never searched.
    void AddSecondary(Node* node);
    u16 DocumentCount() const;
    Document* GetDocument(u16 index) const;

    // The first top-level record (or, when recursive, deeper record) of that name and type in the
    // documents in load order; a null type matches any type. A null name finds nothing.
    Node* FindNodeOrNull(const char* name, const char* type = nullptr, bool recursive = false) const;
    // As FindNodeOrNull, but the empty node instead of null.
    Node* FindNode(const char* name, const char* type = nullptr, bool recursive = false) const;
    // Appends the matching records of every document, in load order.
    void Collect(NodeRefList& list, const char* type, bool recursive) const;
    // Replaces every value that starts with the prefix by its localised text.
    void LocalizeAll(char prefix);

    // Refuses a ratio with a zero part (it would divide by zero) and keeps the current one.
    [[nodiscard]] bool SetScale(const Ratio& ratio);
    const Ratio& GetScale() const { return designRatio; }
    i16 Scale(i16 value) const;
    i16 Unscale(i16 value) const;

    i16 ScaleDesign(i16 length) const override { return Scale(length); }
    // The current text table's LookupDotted; the default while there is none.
    const char* LookupDotted(const char* dotted, const char* defaultText) const override;

private:
    OwnedNodeList documents;
    OwnedNodeList includes;
    Node* emptyNode;
    Ratio designRatio;
};

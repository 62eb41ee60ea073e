/*
 * Keeps owned String pointers in a PointerList. Each new element is made with nothrow new, checked
 * by Completed, which deletes a copy that should have a buffer but lacks one, and handed to Adopt,
 * which appends it or deletes it; so a failed allocation at any step drops the element instead of
 * storing a null or half-made string. The stored form is a u16 count followed by each string's own
 * stored form.
 */
#include "foundation/text/StringList.h"

#include "foundation/datatree/Node.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/String.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
// A string of capacity 0 is a complete copy of one without buffer; any other copy needs a buffer.
String* Completed(String* copy, bool needsBuffer)
{
    if (copy && needsBuffer && !copy->CStr())
    {
        delete copy;
        return nullptr;
    }
    return copy;
}

int CompareTexts(const void* a, const void* b)
{
    // qsort passes pointers to the list's slots, each holding a String pointer, so one dereference
    // reaches the element.
    const auto* first = static_cast<const String*>(*static_cast<void* const*>(a));
    const auto* second = static_cast<const String*>(*static_cast<void* const*>(b));
    return first->Compare(second->CStr());
}
} // namespace

StringList::StringList(const StringList& other)
{
    // When the room cannot be reserved the copy stays empty.
    if (!list.Reserve(other.Count()))
        return;
    for (String* element : other)
        Add(element->CStr());
}

StringList::~StringList()
{
    Clear();
}

StringList& StringList::operator=(const StringList& other)
{
    Assign(other);
    return *this;
}

StringList& StringList::operator=(StringList&& other) noexcept
{
    if (this != &other)
    {
        Clear();
        list = static_cast<PointerList&&>(other.list);
    }
    return *this;
}

StringList StringList::FromText(const char* text, char separator)
{
    StringList pieces;
    pieces.AddSplit(text, separator);
    return pieces;
}

StringList StringList::FromNode(const Node& node)
{
    StringList names;
    for (u16 i = 0; i < node.ChildCount(); ++i)
        if (const char* name = node.Child(i)->GetName())
            names.Add(name);
    return names;
}

String* StringList::Adopt(String* text)
{
    if (text && !list.Append(text))
    {
        delete text;
        return nullptr;
    }
    return text;
}

String* StringList::Add(const char* text)
{
    return Adopt(Completed(new (std::nothrow) String(text), text != nullptr));
}

String* StringList::AddN(const char* text, u16 length)
{
    // A length of 0xFFFF would make length + 1 wrap to 0 in u16.
    if (!text || length == 0xFFFF)
        return nullptr;
    String* piece = Completed(new (std::nothrow) String(static_cast<u16>(length + 1)), true);
    if (!piece)
        return nullptr;
    // strnlen stops at the end of a shorter text; the rest of the buffer stays NUL from the
    // constructor.
    std::memcpy(piece->Data(), text, strnlen(text, length));
    return Adopt(piece);
}

bool StringList::AddSplit(const char* text, char separator)
{
    if (!text)
        return true;
    bool complete = true;
    const char* c = text;
    // Runs of separators are skipped: "a,,b" split at ',' gives "a" and "b".
    while (*c)
    {
        if (*c == separator)
        {
            ++c;
            continue;
        }
        const char* start = c;
        while (*c && *c != separator)
            ++c;
        // A piece over 65,534 characters cannot fit a String and is left out, but splitting goes
        // on.
        if (c - start > 0xFFFE || !AddN(start, static_cast<u16>(c - start)))
            complete = false;
    }
    return complete;
}

bool StringList::Contains(const char* text) const
{
    for (String* element : *this)
    {
        if (element->Equals(text))
            return true;
    }
    return false;
}

void StringList::Clear()
{
    for (String* element : *this)
        delete element;
    list.Clear();
}

void StringList::DeleteAt(u16 index)
{
    delete static_cast<String*>(list.RemoveAt(index));
}

bool StringList::Assign(const StringList& other)
{
    if (this == &other)
        return true;
    Clear();
    return Append(other);
}

bool StringList::Append(const StringList& other)
{
    // Copying from this very list would see the copies arrive; work from the original count.
    u16 copies = other.Count();
    u32 total = Count() + copies;
    // The room is reserved once up front, so the copies below do not regrow the list one by one.
    if (total > 0xFFFF || (total > list.Capacity() && !list.Reserve(static_cast<u16>(total))))
        return false;
    for (u16 i = 0; i < copies; ++i)
    {
        const String* element = other.At(i);
        // A source without buffer gives an accepted copy without buffer; any other copy must have
        // one.
        if (!Adopt(Completed(new (std::nothrow) String(*element), element->Capacity() != 0)))
            return false;
    }
    return true;
}

void StringList::Sort()
{
    if (Count() > 1)
        std::qsort(list.Items(), Count(), sizeof(void*), CompareTexts);
}

void StringList::Read(InStream& in)
{
    bool failedBefore = in.ReadFailed();
    u16 stored = in.ReadU16();
    for (u16 i = 0; i < stored; ++i)
    {
        String* element = new (std::nothrow) String;
        if (!element)
            return;
        element->Read(in);
        // An element whose read failed is dropped; the elements read before it stay in the list.
        if (!failedBefore && in.ReadFailed())
        {
            delete element;
            return;
        }
        if (!Adopt(element))
            return;
    }
}

void StringList::Write(OutStream& out) const
{
    out.WriteU16(Count());
    for (const String* element : *this)
        element->Write(out);
}

#pragma once

// The interface of everything that has a stored form of its own: strings, string lists, the list
// templates and settings. Read replaces the object's state with what the stream holds; a stream that
// runs short leaves the object in a usable (possibly empty) state, never a broken one.

class InStream;
class OutStream;

class Serializable
{
public:
    virtual ~Serializable() = default;

    virtual void Read(InStream& in) = 0;
    virtual void Write(OutStream& out) const = 0;
};

#pragma once

// A file system in memory whose calls can fail, for showing that a writer leaves the old file or
// the new one whatever call goes wrong.
//
// Every call that changes storage counts as one step: opening a file for writing, each write to
// such a file, each flush, each move and each delete. With a fault armed at step n, a failure fails
// that step alone (a write then stores half of its bytes); a crash fails that step the same way and
// every step after it, as if the program had stopped there. Restarted copies what reached storage
// into a new file system, as a restarted program would find it.

#include "foundation/Types.h"
#include "foundation/files/MemoryFileSystem.h"

#include <memory>
#include <string>

class FaultyFileSystem : public MemoryFileSystem
{
public:
    enum class Fault
    {
        Failure,
        Crash
    };

    void Arm(Fault kind, u32 at);
    void Disarm() { faultAt = 0; }
    bool Triggered() const { return triggered; }
    u32 Steps() const { return steps; }
    // False when this step fails.
    bool Step();

    OutStream* OpenWrite(const char* path, bool create) override;
    IOStream* OpenReadWrite(const char* path, bool create) override;
    bool MoveFile(const char* oldPath, const char* newPath) override;
    bool DeleteFile(const char* path) override;

    // The files of this file system, contents and all, in a new one.
    std::unique_ptr<MemoryFileSystem> Restarted() const;
    // The contents of the file at the path (as BuildPath makes it), or "<none>".
    std::string Text(const char* path) const;

private:
    Fault fault = Fault::Failure;
    u32 faultAt = 0;
    u32 steps = 0;
    bool triggered = false;
};

#pragma once

// The open list of the path search: the cells found but not yet expanded, taken lowest f first.
// Among cells of equal f the one opened first is taken, exactly as a plain list scanned from its
// start would give (cells are appended as they are opened, and a cell whose f drops keeps its
// place); a binary heap ordered by f and then by the order of opening gives the same choice in
// logarithmic time. Each cell keeps its own place in the heap, so lowering its f moves it up at once.
//
// The heap's storage comes from the framework heap, one slot per cell of the grid, reserved with the
// grid so that a search allocates nothing.

#include "foundation/Types.h"

class FieldObject;

class OpenList
{
public:
    OpenList() = default;
    ~OpenList();

    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;

    // Room for that many cells; false (and no room) when the heap cannot provide it.
    [[nodiscard]] bool Reserve(u32 cells);
    // Empties the list and restarts the order of opening.
    void Clear();
    bool IsEmpty() const { return count == 0; }
    // Opens the cell with its f already set; false when the list is full.
    bool Push(FieldObject* cell);
    // Takes out the cell of lowest f (the first opened among equals); none when empty.
    FieldObject* PopLowest();
    // The open cell's f has dropped.
    void Lowered(FieldObject* cell);

private:
    static bool Before(const FieldObject* a, const FieldObject* b);
    void Place(u32 index, FieldObject* cell);
    void SiftUp(u32 index);
    void SiftDown(u32 index);

    FieldObject** items = nullptr;
    u32 count = 0;
    u32 capacity = 0;
    u32 nextOrder = 0;
};

#pragma once

// A natural obstacle of a scenery: a picture, a weight and a strength. When a battle field is
// built, every cell that no fortress piece holds draws a number below 1000 and the obstacles of the
// land's scenery are walked in order, each taking "Occurence" thousandths of the cells; an obstacle
// blocks walking until units have dealt it "Strength" damage.
//
// The picture is found through the installed world resources by the scenery's picture set and the
// node's first value ("Scenery.Picture", or "Scenery.Family.Icon"); headless it stays none while its
// name is kept. Names point into the World's documents, which the Library keeps for the life of the
// program.

#include "foundation/Types.h"
#include "foundation/text/String.h"

class CellLook;
class Node;
class Picture;
class Point;
struct FieldDrawing;

class Obstacle
{
public:
    // `setName` is the name of the scenery, which names its picture set.
    Obstacle(const Node* node, const char* setName);
    virtual ~Obstacle();

    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;

    const char* GetName() const { return name; }
    Picture* GetPicture() const { return picture; }
    // The dotted name the picture is looked up by; empty when the node names no picture.
    const String& GetPictureName() const { return pictureName; }
    // The weight in thousandths of the free cells ("Occurence", default 5).
    u8 GetOccurence() const { return occurence; }
    // The damage that clears it ("Strength", default 100).
    u8 GetStrength() const { return strength; }

    // Draws the picture on the current canvas for the cell whose ground rectangle on the battle
    // view's picture has its top-left corner at `cell`: centred across the cell and standing on its
    // bottom edge (a picture wider than the cell starts left of it). Nothing without a picture.
    void Draw(const Point& cell, const FieldDrawing& drawing) const;
    // What Draw draws there, as a part of the cell's look.
    void DescribeLook(const Point& cell, const FieldDrawing& drawing, CellLook& look) const;

private:
    // The picture's top-left corner for the cell; the picture is not none.
    Point Corner(const Point& cell, const FieldDrawing& drawing) const;

    const char* name = nullptr;
    Picture* picture = nullptr;
    String pictureName;
    u8 occurence = 5;
    u8 strength = 100;
};

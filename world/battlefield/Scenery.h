#pragma once

// The look and the natural obstacles of a kind of land ("Sceneries" of the world's battle field;
// every land names one, absent the world's "DefaultScenery"). The scenery's name is also the name of
// the picture set that holds its ground texture and its obstacles' pictures; those are found
// through the installed world resources by dotted names ("Meadow.Grass") and stay none headless.
//
// Only children of the type "Obstacle" are obstacles, in node order; children of other types are
// ignored. Names point into the World's documents, which the Library keeps for the life of the
// program.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/text/String.h"
#include "world/battlefield/Obstacle.h"

class Node;
class Picture;

class Scenery
{
public:
    explicit Scenery(const Node* node);
    virtual ~Scenery();

    Scenery(const Scenery&) = delete;
    Scenery& operator=(const Scenery&) = delete;

    // The sum of the obstacles' weights, in 16 bits: the thousandths of the free cells that get
    // an obstacle (all of them from 1000 on).
    u16 TotalOccurence() const;

    const char* GetName() const { return name; }
    Picture* GetGroundTexture() const { return groundTexture; }
    const String& GetGroundTextureName() const { return groundTextureName; }
    const ObjectList<Obstacle>& GetObstacles() const { return obstacles; }

private:
    const char* name = nullptr;
    Picture* groundTexture = nullptr;
    String groundTextureName;
    ObjectList<Obstacle> obstacles;
};

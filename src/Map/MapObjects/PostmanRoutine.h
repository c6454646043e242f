#pragma once
// What the two postmen share: the look and walk they are made with, and the
// walk off the farm that ends with their removal.

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/PathFinder.h"

class MapObject;

class PostmanRoutine {
public:
    static constexpr float SPEED = 10;
    static constexpr const char* ASSET = "Entities/pers_postman";

    // Names him, gives him a model on the home farm, keeps him to roads and
    // sand with the given step test, loads his art and parks him on (0, 0).
    static void Dress(MapObject& postman, const char* name, PathFinder::StepTest canMove);
    // Out of the matrix and untouchable while he walks at full speed.
    static void StartWalking(MapObject& postman);
    // Walks to the exit and leaves the map there; no path leaves him standing.
    static void WalkOffTheMap(MapObject& postman, IsoCell exit);
};

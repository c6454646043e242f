#pragma once
// What the two postmen share: the look and walk they are made with, and the
// walk off the farm that ends with their removal.

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/PathFinder.h"

#include "engine/core/Promise.h"

#include <memory>

class MapObject;
class PersMovableLogic;

class PostmanRoutine {
public:
    static constexpr float SPEED = 10;
    static constexpr const char* ASSET = "Entities/pers_postman";

    // Names his node, gives him a model on the home farm whose placeholder
    // entity carries modelId (so that he reads as who he is without art),
    // keeps him to roads and sand with the walker testing steps with canMove,
    // loads his art and parks him on (0, 0).
    static void Dress(MapObject& postman, const char* name, const char* modelId,
        std::unique_ptr<PersMovableLogic> walker, PathFinder::StepTest canMove);
    // No more idling: out of the matrix and untouchable while he walks at full speed.
    static void StartWalking(MapObject& postman);
    // His walk to the cell; a cell no path reaches is taken at once.
    static engine::Promise<void> WalkTo(MapObject& postman, IsoCell cell);
    // Walks to the exit and leaves the map there.
    static void WalkOffTheMap(MapObject& postman, IsoCell exit);
};

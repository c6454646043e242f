#pragma once
// The editor of the farm-editor build: besides the common states it lets the
// editor's screens ask the map maker to pick an object, a cell or a region
// of two corner cells. A choice left by another state change stays pending.

#include "Map/Editor/EditorController.h"

#include "IsoEngine/IsoCell.h"

#include "engine/core/Promise.h"

#include <utility>

class FarmEditorEditorController : public EditorController {
public:
    using EditorController::EditorController;

    void SetByCurrentState() override;

    engine::Promise<MapObject*> ChooseMapObject();
    engine::Promise<IsoCell> ChooseTile();
    // The first and the second cell tapped; a first tap on (0, 0) counts as none.
    engine::Promise<std::pair<IsoCell, IsoCell>> ChooseRegion();
};

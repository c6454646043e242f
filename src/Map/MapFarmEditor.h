#pragma once
// The map of the farm-editor build, in which the authors lay out any kind of
// map (farm, story or party island, estate): it plays no music, lets the
// camera zoom far out, drags objects with the farm editor's own editor, uses
// the factory and depth rule of the map it is given and puts the author's
// figure on the location's start cell.

#include "Map/MapBase.h"

class FarmEditorEditorController;
class MapEditorDragAndMoveTouchController;

class MapFarmEditor : public MapBase {
public:
    static constexpr float EDITOR_MAX_ZOOM = 40.0f;

    bool NeedSetDefMusicOnInit() const override { return false; }
    bool NeedSetDefAtmosphereOnInit() const override { return false; }
    float MaxZoom() const override { return EDITOR_MAX_ZOOM; }
    bool IsEnabledForTutorController() const override { return false; }
    // Null when of another kind.
    FarmEditorEditorController* EditorOfFarm() const;
    MapEditorDragAndMoveTouchController* DragTouchController() const;
    void CreateRenderer() override;
    void CreateEditor() override;
    void CreateTouchController() override;
    engine::Promise<void> Init(Progress onProgress) override;
    void CreatePlayer() override;
    void SetPlayerPosition() override;
    void CreateFactory() override;

    // The roads of the "Grid/Roads" tile map, when the scene has one.
    void CreateRoads();
};

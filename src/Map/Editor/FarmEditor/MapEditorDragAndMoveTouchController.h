#pragma once
// The farm editor's own map input: any object is dragged where the map maker
// wants it, Left Control drags a copy, Left Alt turns an object, Space removes
// it, and while dragging F turns it, D removes it and the right button puts it
// back. Every change is a command of the map's history that can be undone;
// nothing goes to the server.

#include "Map/Editor/MapEditorTouchController.h"

#include "Core/TileBaseType.h"

#include <cstdint>
#include <memory>

class Entity;
class UserMapObject;

class MapEditorDragAndMoveTouchController : public MapEditorTouchController {
public:
    static constexpr std::int32_t KEY_LEFT_ALT = 0x400000E2;
    static constexpr std::int32_t KEY_SPACE = ' ';
    static constexpr std::int32_t KEY_REMOVE = 'd';
    static constexpr std::int32_t KEY_ROTATE = 'f';

    // The pressed cell less the held object's anchor.
    IsoCell downPointDelta;

    // The camera may move exactly while nothing is held.
    void SetMovedObject(std::unique_ptr<MapObjectEditorWrapper> wrapper) override;
    void OnObjectDown(IsoObject* isoObject) override;
    void OnObjectUp(IsoObject* isoObject) override;
    void OnTileUp(IsoCell position, TileBaseType type);

    // A new object of the entity on the cell (the screen centre for (0, 0)), recorded as added.
    MapObject* AddMapObject(const std::shared_ptr<Entity>& entity, IsoCell position, bool isRotated);
    void AddCommand(const std::shared_ptr<UserMapObject>& userMapObject);
    void RemoveCommand(const std::shared_ptr<UserMapObject>& userMapObject);
    void RotateCommand(const std::shared_ptr<UserMapObject>& userMapObject);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool InCutScene() const;
    void DragCopy(MapObject& pressed);
};

/*
 * Keeps a camera target as a grid cell with a zoom and a region, and moves these between the
 * server record and the fields. SetCamera turns a world point into a cell, and GetCameraPosition
 * turns the cell back into world units through the grid of the map shown at that moment. Update
 * and ToObject are the two halves of the record round trip; the region component calls both before
 * handling its own field.
 */
#include "User/Estate/UserMapEstateCameraComponent.h"

#include "Game.h"
#include "IsoEngine/IsoGrid.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/MapBase.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

// The shown map's geometry; the default grid while no map is shown.
const IsoGrid& SceneGrid()
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const IsoGrid fallback;
    const MapBase* map = Game::Map();
    return map != nullptr && map->TileMatrix != nullptr ? map->TileMatrix->Grid() : fallback;
}

// Through its text form, as the editor's files keep it; none for 0.
std::optional<float> RoundedForFile(float value)
{
    if (value == 0.0f) {
        return std::nullopt;
    }
    const std::string text = Utils::ToString(value, 2);
    // from_chars reads the same format under any locale and leaves this 0 when the text holds no
    // number.
    float rounded = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

} // namespace

void UserMapEstateCameraComponent::Update(const ServerUserMapObject& objData)
{
    UserMapObjectAbstractComponent::Update(objData);
    if (objData.CameraPositionX) {
        _cameraPositionX = *objData.CameraPositionX;
    }
    if (objData.CameraPositionY) {
        _cameraPositionY = *objData.CameraPositionY;
    }
    if (objData.CameraPositionZ) {
        CameraZoom = *objData.CameraPositionZ;
    }
    if (objData.Region != 0) {
        Region = objData.Region;
    }
}

void UserMapEstateCameraComponent::ToObject(ServerUserMapObject& objData) const
{
    if (auto x = RoundedForFile(_cameraPositionX)) {
        objData.CameraPositionX = x;
    }
    if (auto y = RoundedForFile(_cameraPositionY)) {
        objData.CameraPositionY = y;
    }
    if (auto zoom = RoundedForFile(CameraZoom)) {
        objData.CameraPositionZ = zoom;
    }
    if (Region != 0) {
        objData.Region = Region;
    }
}

engine::Vector2 UserMapEstateCameraComponent::GetCameraPosition() const
{
    const IsoGrid& grid = SceneGrid();
    // One coordinate other than 0 is enough to count as set: (0, 5) is used as it stands, while
    // (0, 0) falls through to the owner's cell.
    if (_cameraPositionX != 0.0f || _cameraPositionY != 0.0f) {
        return grid.CellToWorld(engine::Vector2{_cameraPositionX, _cameraPositionY});
    }
    const ::UserMapObject* owner = UserMapObject();
    // With no owner the default cell is converted instead, so a position is returned either way.
    const UserMapObject::Cell cell = owner != nullptr ? owner->Position() : UserMapObject::Cell{};
    return grid.CellToWorld(IsoCell{cell.x, cell.y});
}

void UserMapEstateCameraComponent::SetCamera(float x, float y, float zoom)
{
    const IsoCell cell = SceneGrid().WorldToCell(engine::Vector2{x, y});
    _cameraPositionX = static_cast<float>(cell.x);
    _cameraPositionY = static_cast<float>(cell.y);
    CameraZoom = zoom;
}

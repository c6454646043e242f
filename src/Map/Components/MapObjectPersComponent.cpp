#include "Map/Components/MapObjectPersComponent.h"

#include "Map/MapBase.h"
#include "Map/MapObject.h"

#include "IsoEngine/IsoMovableLogic.h"

#include <stdexcept>

void MapObjectPersComponent::Create()
{
    MapObjectAbstractComponent::Create();
    AllComponents.push_back(this);
    AddListeners();
}

void MapObjectPersComponent::Destroy()
{
    std::erase(AllComponents, this);
    _tileUpListener.Dispose();
    MapObjectAbstractComponent::Destroy();
}

engine::Promise<void> MapObjectPersComponent::MoveTo(IsoCell cell)
{
    IsoMovableLogic* logic = MapObject->MovableLogic();
    if (logic == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::runtime_error("[MapObjectPersComponent] The character has no movement logic")));
    }
    return logic->FindPathAndMoveFast(cell, PathLengthToPortal);
}

void MapObjectPersComponent::RunDefaultScript()
{
    if (!NeedAutoRunScriptsPlay) {
        return;
    }
}

void MapObjectPersComponent::AddListeners()
{
    MapBase* map = Map();
    IsoBaseTouchController* touch = map != nullptr ? map->TouchController.Get() : nullptr;
    if (touch != nullptr) {
        _tileUpListener
            = touch->OnTileUpEvent.Subscribe([this](IsoCell position, TileBaseType type) { OnTileClick(position, type); });
    }
}

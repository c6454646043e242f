/*
 * Puts a tappable bomber on the map, backed by a user object built on the spot, and handles his
 * fades and his exit. GoOut raises a flag that these methods do not lower again, so taps are
 * ignored from the moment he starts to leave. Callbacks of the fade and the walk go through a
 * handle, as he may be gone before they run.
 */
#include "Map/MapObjects/BomberJack.h"

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "IsoEngine/IsoRandomMovableLogic.h"
#include "Map/MapBase.h"
#include "Map/ObjectAnimHelper.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

BomberJack& BomberJack::Create(MapBase& map)
{
    auto& bomber = map.CreateIsoObject<BomberJack>({1, 1});
    map.AddChild(bomber, true);
    auto userMapObject = std::make_shared<::UserMapObject>(0, Entity::GetFake(NAME, NAME), &map.UserMap());
    bomber.UpdateByUserMapObject(userMapObject, true, true);
    return bomber;
}

void BomberJack::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
}

void BomberJack::OnClick()
{
    if (_isGoingOut) {
        return;
    }
    MapObject::OnClick();
    if (_onClick) {
        _onClick();
    }
}

engine::Promise<void> BomberJack::Show()
{
    // Hide leaves the alpha at zero, so it has to be restored or the fade-in would have nothing
    // visible to show.
    SetAlpha(1.0f);
    return ObjectAnimHelper::ShowAnim(*this, FADE_SECONDS);
}

engine::Promise<void> BomberJack::Hide()
{
    const engine::Handle<BomberJack> self(this);
    return ObjectAnimHelper::HideAnim(*this, FADE_SECONDS).Then([self] {
        if (BomberJack* bomber = self.Get()) {
            bomber->SetAlpha(0.0f);
        }
    });
}

engine::Promise<void> BomberJack::GoOut()
{
    engine::Promise<void> result;
    _isGoingOut = true;
    IsoMovableLogic* logic = MovableLogic();
    if (auto* walker = dynamic_cast<IsoRandomMovableLogic*>(logic)) {
        // Random wandering is switched off first, so that it does not compete with the path to the
        // exit.
        walker->SetIsRandomMoving(false);
    }
    if (logic == nullptr) {
        return result;
    }
    const engine::Handle<BomberJack> self(this);
    logic->FindPathAndMove(Utils::RandomElement(OUT_POSITIONS))
        .Then([self, result]() mutable {
            if (BomberJack* bomber = self.Get()) {
                bomber->RemoveFromParent();
            }
            // Outside the check on purpose: whoever waits for the exit is released even if the
            // bomber was destroyed during the walk.
            result.Resolve();
        })
        // The failed walk is logged where the path is sought; he stays put.
        .Catch([](const std::exception_ptr&) {});
    return result;
}

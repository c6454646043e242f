/*
 * Sets up a parcel with a placeholder model and turns a tap on it into either a custom action or a
 * request for the level-up drop box. The request's outcome decides whether the parcel leaves the
 * map.
 */
#include "Map/MapObjects/MapObjectDropBoxPrize.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Entities/Entity.h"
#include "User/DropBox/UserDropBox.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

#include <memory>

void MapObjectDropBoxPrize::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    SetIsRepresentInMatrix(false);
    GetGameObject().SetName("MapObjectDropBoxPrize");
    if (MapBase* map = Container()) {
        UserMapObject = std::make_shared<::UserMapObject>(-1, Entity::GetFake(MODEL_ID), &map->UserMap());
    }
    CreateContent(ASSET);
}

void MapObjectDropBoxPrize::OnClick()
{
    MapBase* map = Container();
    // This test stands before the sound, so a tap on a foreign farm stays silent as well.
    if (map == nullptr || !map->IsHome()) {
        return;
    }
    PlaySoundGetReward();
    MapObject::OnClick();
    // A custom action replaces the request altogether, and removing the parcel is then left to
    // that action.
    if (_onClick) {
        _onClick();
        return;
    }
    if (Game::User == nullptr || Game::User->DropBox == nullptr) {
        return;
    }
    engine::Handle<MapObjectDropBoxPrize> self(this);
    Game::User->DropBox->GetDropBox(UserDropBox::LEVEL_UP).Done(
        [self] {
            // The parcel can be destroyed while the request runs, hence the handle instead of a
            // captured this.
            if (MapObjectDropBoxPrize* prize = self.Get()) {
                prize->RemoveFromParent();
            }
        },
        [](const std::exception_ptr&) {});
}

void MapObjectDropBoxPrize::PlaySoundGetReward()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("click_on_gift_lvl_up_window");
    }
}

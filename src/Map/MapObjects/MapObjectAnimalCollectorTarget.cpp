/*
 * Shows one of two art stages depending on whether the target's model still has something left,
 * and routes taps by who owns the map. UpdateAfterContent finds the stage nodes, sets them once by
 * force and starts a timer that keeps the stage and the wish icon current. An owner's tap uses up
 * received help or opens a panel, while a friend's tap sends help at most once per wish it sees.
 */
#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjectWishes.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Friends/FriendHelpTreeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Area.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"
#include "User/Map/UserMap.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"

UserMapObjectAnimalCollectorTarget* MapObjectAnimalCollectorTarget::UserMapObjectTarget() const
{
    return dynamic_cast<UserMapObjectAnimalCollectorTarget*>(UserMapObject.get());
}

// None is never returned; it only marks lastState before the first update. A count of 2 gives
// Active, 0 gives Inactive, 0 in edit mode gives Active, and a missing model gives Inactive.
MapObjectAnimalCollectorTarget::FlowerStates MapObjectAnimalCollectorTarget::GetCurrentState() const
{
    const UserMapObjectAnimalCollectorTarget* model = UserMapObjectTarget();
    const bool active = model != nullptr && (model->IsInEditMode() || model->GetCurrentCount() > 0);
    return active ? FlowerStates::Active : FlowerStates::Inactive;
}

// Asks the model's own IsActive, the test that houses use when choosing a target, not
// GetCurrentState.
bool MapObjectAnimalCollectorTarget::HasHoney() const
{
    const UserMapObjectAnimalCollectorTarget* model = UserMapObjectTarget();
    return model != nullptr && model->IsActive();
}

void MapObjectAnimalCollectorTarget::UpdateAfterContent()
{
    MapObject::UpdateAfterContent();
    ContentSearch();
    // Forced so that the nodes are set even when the state equals the last one. The search has to
    // come first, or there would be no nodes to switch.
    UpdateState(true);
    // Content can be updated again, and without this each update would leave one more timer
    // running.
    flowerUpdate.Dispose();
    engine::Handle<MapObjectAnimalCollectorTarget> self(this);
    flowerUpdate = engine::FrameStreams::Interval(1.0f, [self] {
        if (MapObjectAnimalCollectorTarget* target = self.Get()) {
            target->UpdateState(false);
            target->UpdateWishIcon();
        }
    });
}

// Call it only once the content is in place: the flag is set before the content is looked at, so a
// call without content uses up the one search.
void MapObjectAnimalCollectorTarget::ContentSearch()
{
    if (searchFinished) {
        return;
    }
    searchFinished = true;
    if (engine::GameObject* content = Content()) {
        stage1 = content->Find("st_1");
        stage2 = content->Find("st_2");
    }
    wishIcon = Utils::GetChildComponentByName<engine::SpriteRenderer>(GetGameObject(), "board_icon");
}

// Without force the nodes are touched only on a change, which keeps the timer's calls cheap. A
// node that was not found is skipped.
void MapObjectAnimalCollectorTarget::UpdateState(bool force)
{
    const FlowerStates state = GetCurrentState();
    if (!force && state == lastState) {
        return;
    }
    lastState = state;
    if (engine::GameObject* node = stage1.Get()) {
        node->SetActive(state == FlowerStates::Active);
    }
    if (engine::GameObject* node = stage2.Get()) {
        node->SetActive(state == FlowerStates::Inactive);
    }
}

void MapObjectAnimalCollectorTarget::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectPlant();
    }
}

void MapObjectAnimalCollectorTarget::OnClick()
{
    PlaySoundOnClick();
    if (UserMapObject == nullptr || UserMapObject->UserMap == nullptr) {
        return;
    }
    if (UserMapObject->UserMap->IsOwnerCurrent()) {
        OnOwnTap();
    } else {
        OnFriendTap();
    }
}

// Relies on OnClick having checked UserMapObject. Received help is spent on the upgrade and ends
// the tap, so no panel opens over it.
void MapObjectAnimalCollectorTarget::OnOwnTap()
{
    const auto wish = MapObjectWishes::Instance().GetFruitTreeWish(*UserMapObject);
    if (wish == MapObjectWishes::UserWishState::Helped) {
        Upgrade();
        UpdateWishIcon();
        return;
    }
    const bool active = GetCurrentState() == FlowerStates::Active;
    MapObjectPanels::Instance().OpenVariablePanel(*this, active ? "HoneyLeft" : "FruitRemoveRevive");
}

// While the wish is Sended, the first tap sends help and the second does nothing. A tap that finds
// another wish state clears the flag, so a tap on a later wish sends again.
void MapObjectAnimalCollectorTarget::OnFriendTap()
{
    const auto wish = MapObjectWishes::Instance().GetFruitTreeWish(*UserMapObject);
    if (wish != MapObjectWishes::UserWishState::Sended) {
        _helpSent = false;
        return;
    }
    // Without a network the flag stays unset, so a later tap can still send the help.
    if (_helpSent || Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    // Set before the request goes out, so that a quick second tap cannot send it twice.
    _helpSent = true;
    OnSelect();
    const ::UserMap& owner = *UserMapObject->UserMap;
    Game::Network->QueryManager->MultiRequest(
        std::make_shared<FriendHelpTreeOperation>(UserMapObject->Id, owner.OwnerUid(), owner.Area().Id));
}

void MapObjectAnimalCollectorTarget::OnDestroy()
{
    flowerUpdate.Dispose();
    MapObjectTreeBehavior::OnDestroy();
}

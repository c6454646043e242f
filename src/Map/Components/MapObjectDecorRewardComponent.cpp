/*
 * Keeps a reward bubble in step with the decoration's reward. UpdateAfterContent starts a
 * repeating check and a subscription to the map's rewards, and both lead to OnRewardUpdated, which
 * adds or removes the bubble according to NeedAlarm. The bubble is spawned asynchronously, so
 * AddAlarm only starts it and OnBubbleArrived finishes the work, after checking that this
 * component is still on its owner. Taps on the bubble and on the object share OnClick.
 */
#include "Map/Components/MapObjectDecorRewardComponent.h"

#include "Map/MapObject.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Static/Areas/Area.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/IconPlacer.h"
#include "UI/Panels/UiPanelBase.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Rewards/UserDecorReward.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

std::shared_ptr<UserDecorReward> MapObjectDecorRewardComponent::DecorReward() const
{
    const ::UserMapObject* model = UserMapObject();
    return model != nullptr && model->UserMap != nullptr ? model->UserMap->MapDecorRewards.GetDecorReward(model->Id) : nullptr;
}

void MapObjectDecorRewardComponent::UpdateAfterContent()
{
    const ::UserMapObject* model = UserMapObject();
    // Runs after each content build, so _inited keeps the subscriptions single. Without a model or
    // map it stays false, and a later content build tries again.
    if (_inited || model == nullptr || model->UserMap == nullptr) {
        return;
    }
    engine::Handle<::MapObject> owner(MapObject);
    // The repeating check catches a reward that comes due merely because its time ran out; the
    // onUpdate subscription below catches changes to the map's rewards.
    _onRewardUpdatedSub = engine::FrameStreams::Interval(1.0f, [this, owner] {
        if (owner.IsAlive()) {
            OnRewardUpdated();
        }
    });
    _mapRewardsSub = model->UserMap->MapDecorRewards.onUpdate.Subscribe([this] { OnRewardUpdated(); });
    _inited = true;
}

bool MapObjectDecorRewardComponent::IsOn(const engine::Handle<::MapObject>& owner) const
{
    // Compares addresses only and reads no member, so it can be asked from a late callback. The
    // owner must be alive and its current component of this type must be this one.
    return owner.IsAlive() && owner->GetMapComponent<MapObjectDecorRewardComponent>() == this;
}

bool MapObjectDecorRewardComponent::IsOwnMap() const
{
    const ::UserMapObject* model = UserMapObject();
    return model != nullptr && model->UserMap != nullptr && model->UserMap->IsOwnerCurrent();
}

bool MapObjectDecorRewardComponent::NeedAlarm() const
{
    const std::shared_ptr<UserDecorReward> reward = DecorReward();
    return reward != nullptr && IsOwnMap() && reward->CanGetReward();
}

void MapObjectDecorRewardComponent::OnRewardUpdated()
{
    if (NeedAlarm()) {
        AddAlarm();
    } else {
        RemoveAlarm();
    }
}

void MapObjectDecorRewardComponent::AddAlarm()
{
    // _alarmCreating covers the time between the request and the arrival. Without it each tick in
    // that time would spawn another bubble.
    if (_alarmIcon.IsAlive() || _alarmCreating || DecorReward() == nullptr) {
        return;
    }
    _alarmCreating = true;
    engine::Handle<::MapObject> owner(MapObject);
    auto arrived = [this, owner](const MapObjectPanels::Panel& bubble) {
        // Asked by address: a late bubble may find the component gone.
        if (!IsOn(owner)) {
            if (bubble.IsAlive()) {
                engine::Object::Destroy(bubble.Get());
            }
            return;
        }
        OnBubbleArrived(bubble);
    };
    // A failed spawn goes the same way as a successful one, with an empty panel, so _alarmCreating
    // is reset in both cases.
    MapObjectPanels::Instance().SpawnDecorRewardPanel(*MapObject).Then(arrived, [arrived](const std::exception_ptr&) {
        arrived(MapObjectPanels::Panel());
    });
}

void MapObjectDecorRewardComponent::OnBubbleArrived(const MapObjectPanels::Panel& bubble)
{
    // A bubble that did not come leaves the next tick free to ask again.
    _alarmCreating = false;
    if (!bubble.IsAlive()) {
        return;
    }
    _alarmIcon = bubble;
    engine::Handle<::MapObject> owner(MapObject);
    // Placement waits a frame, and by then the component or the bubble may be gone: IsOn covers
    // the first, the null check in PlaceBubble the second.
    Utils::NextFrame().Then([this, owner] {
        if (IsOn(owner)) {
            PlaceBubble();
        }
    });
    BasicButton& button = bubble->AddComponent<BasicButton>();
    _tapSub = button.onClick().Subscribe([this](const engine::Unit&) { OnClick(); });
    const std::shared_ptr<UserDecorReward> reward = DecorReward();
    const std::optional<ItemCount> last = reward != nullptr ? reward->GetLastReward() : std::nullopt;
    engine::Image* image = bubble->GetComponentInChildren<engine::Image>(true);
    _icon = image;
    // Each link may be missing: no reward, no last reward, or no item behind it. The bubble then
    // keeps the image it was spawned with.
    const std::shared_ptr<Item> item = last.has_value() ? last->GetItem() : nullptr;
    if (image != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(image, *item).Done();
    }
    // The reward may have been taken while the bubble was loading, so the need is asked again and
    // a bubble that is out of date goes at once.
    if (!NeedAlarm()) {
        RemoveAlarm();
    }
}

void MapObjectDecorRewardComponent::PlaceBubble()
{
    engine::GameObject* bubble = _alarmIcon.Get();
    if (bubble == nullptr) {
        return;
    }
    engine::Transform& transform = bubble->GetTransform();
    FloatingCanvas::SetupTransformOnCollider(transform, MapObject->GetGameObject(), 1, 0);
    const engine::Vector3 local = transform.LocalPosition();
    // Centres the bubble sideways and lowers it by 0.3 from where the collider put it: a local
    // position of (0.4, 1.5, 0) becomes (0, 1.2, 0).
    transform.SetLocalPosition({0, local.y - 0.3f, local.z});
}

void MapObjectDecorRewardComponent::RemoveAlarm()
{
    _tapSub.Dispose();
    if (engine::GameObject* bubble = _alarmIcon.Get()) {
        // A bubble with a panel component is closed through it; a plain one is destroyed directly.
        if (auto* panel = bubble->GetComponent<UiPanelBase>()) {
            panel->Close();
        } else {
            engine::Object::Destroy(bubble);
        }
    }
    // Emptied at once, even if the panel takes time to close, so that AddAlarm can ask for a new
    // bubble.
    _alarmIcon = {};
    _icon = {};
}

bool MapObjectDecorRewardComponent::CollectReward()
{
    const std::shared_ptr<UserDecorReward> reward = DecorReward();
    const ::UserMapObject* model = UserMapObject();
    // Only a time left of exactly 0 with no request under way passes. A reward found here also
    // proves that the model and its map exist, which is why they are used unchecked below.
    if (reward == nullptr || reward->GetTimeLeft() != 0 || reward->ServerRequestSended) {
        return false;
    }
    // GetId answers -1 for a reward the map does not list, and nothing is sent then.
    const int key = model->UserMap->MapDecorRewards.GetId(reward.get());
    if (key == -1) {
        return false;
    }
    reward->GetReward(key, model->UserMap->Area().Id);
    return true;
}

bool MapObjectDecorRewardComponent::OnClick()
{
    const std::shared_ptr<UserDecorReward> reward = DecorReward();
    if (!_inited || !IsOwnMap() || (reward != nullptr && reward->ServerRequestSended)) {
        return false;
    }
    // Collecting is tried first. With 0 left the reward is requested and the bubble brought up to
    // date; with 30 left CollectReward refuses and the panel opens instead.
    if (CollectReward()) {
        OnRewardUpdated();
        return true;
    }
    if (reward == nullptr) {
        return false;
    }
    MapObjectPanels::Instance().OpenVariablePanel(*MapObject, "DecorReward");
    return true;
}

void MapObjectDecorRewardComponent::Destroy()
{
    _mapRewardsSub.Dispose();
    _onRewardUpdatedSub.Dispose();
    _tapSub.Dispose();
    // Destroyed outright instead of closed as in RemoveAlarm, since the component is going away
    // too.
    if (engine::GameObject* bubble = _alarmIcon.Get()) {
        engine::Object::Destroy(bubble);
    }
    _alarmIcon = {};
    MapObjectAbstractComponent::Destroy();
}

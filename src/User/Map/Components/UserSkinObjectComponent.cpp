/*
 * Keeps a list of timed skins and derives the production bonuses, the picture and the component's
 * own lifetime from it. Reads go through Skins(), which prunes the list first, except in
 * GetAssetPath, which is const and steps over ended skins instead. SetSkins arms a one-shot timer
 * for the least time left. When it fires, the component either rearms for the skins that remain or
 * has its owner destroy it, and in both cases a map object update is raised.
 */
#include "User/Map/Components/UserSkinObjectComponent.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Network/Sockets/AliveGuard.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/SkinItem.h"
#include "Static/Skins/SkinBuff.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserSkin.h"

#include "engine/core/Waits.h"

#include <algorithm>
#include <limits>

namespace {

// The sum of `value` over the items of the skins; a skin without its item adds nothing.
template <class T, class Value>
T SumOverSkinItems(const UserSkinObjectComponent::SkinList& skins, T sum, Value value)
{
    for (const auto& skin : skins) {
        if (auto item = skin->Item()) {
            sum += value(*item);
        }
    }
    return sum;
}

} // namespace

UserSkinObjectComponent::UserSkinObjectComponent() = default;

UserSkinObjectComponent::~UserSkinObjectComponent() = default;

void UserSkinObjectComponent::Create() { IsNewSkin = Game::IsLoaded.Value(); }

void UserSkinObjectComponent::Destroy()
{
    // Dropping the guard cancels the pending callback, which would otherwise run on a component
    // that is already destroyed.
    _timerForDestroy.reset();
    UserSkinBaseComponent::Destroy();
}

const UserSkinObjectComponent::SkinList& UserSkinObjectComponent::Skins()
{
    // The result refers to the member itself, so a later call that prunes the list can invalidate
    // iterators a caller still holds.
    std::erase_if(_skins, [](const std::shared_ptr<UserSkin>& skin) { return skin == nullptr || !skin->IsAvailable(); });
    return _skins;
}

void UserSkinObjectComponent::SetSkins(SkinList skins)
{
    _skins = std::move(skins);
    UpdateTimerForDestroy();
}

std::shared_ptr<UserSkin> UserSkinObjectComponent::LastSkin()
{
    const auto& skins = Skins();
    return skins.empty() ? nullptr : skins.front();
}

std::int64_t UserSkinObjectComponent::TimeLeft()
{
    const auto& skins = Skins();
    if (skins.empty()) {
        return 0;
    }
    // The nearest end counts, not the furthest: with 50 and 200 seconds left the result is 50, so
    // the timer wakes when the first skin ends.
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (const auto& skin : skins) {
        least = std::min(least, skin->TimeLeft());
    }
    return least;
}

int UserSkinObjectComponent::GetAllValue(int curValue)
{
    // Each item is handed the same curValue and not the running sum, so the skins do not build on
    // one another and their order does not matter.
    return SumOverSkinItems(Skins(), 0, [curValue](const SkinItem& item) { return item.GetSkinValue(curValue); });
}

int UserSkinObjectComponent::GetAllValueDirect(int curValue)
{
    return SumOverSkinItems(Skins(), 0, [curValue](const SkinItem& item) { return item.GetSkinValueDirect(curValue); });
}

float UserSkinObjectComponent::GetAllPercent()
{
    return SumOverSkinItems(Skins(), 0.0F, [](const SkinItem& item) { return item.SkinPercent(); });
}

int UserSkinObjectComponent::ShortenContractTime(int seconds)
{
    if (!IsAvailable()) {
        return seconds;
    }
    // The percents are added before the cut is made: with 10 and 15, a contract of 90 seconds
    // loses 22.5, truncated to 22, and 68 remain.
    const float percent =
        SumOverSkinItems(Skins(), 0.0F, [](const SkinItem& item) { return item.GetSkinPercent(SkinBuff::TYPE_TIME); });
    return seconds - static_cast<int>(static_cast<float>(seconds) * percent / 100.0F);
}

std::string UserSkinObjectComponent::GetAssetPath() const
{
    const ::UserMapObject* owner = UserMapObject();
    const ::UserMap* map = UserMap();
    if (owner == nullptr || map == nullptr) {
        return {};
    }
    // The first skin still running is the last skin of the pruned list.
    auto last = std::find_if(_skins.begin(), _skins.end(),
        [](const std::shared_ptr<UserSkin>& skin) { return skin != nullptr && skin->IsAvailable(); });
    auto item = last != _skins.end() ? (*last)->Item() : nullptr;
    // A skin whose item is missing or has no class name falls through to the object's own model.
    if (item != nullptr && !item->ClassName.empty()) {
        return map->GetAssetPath(item->ClassName);
    }
    return owner->Entity != nullptr ? map->GetAssetPath(owner->Entity->ModelName()) : std::string{};
}

void UserSkinObjectComponent::UpdateTimerForDestroy()
{
    // A new guard drops the callback of the timer it replaces.
    _timerForDestroy = std::make_unique<AliveGuard>();
    const std::int64_t left = TimeLeft();
    // Never at once: the caller may still be using the component.
    auto shot = left > 0 ? engine::Waits::Seconds(static_cast<float>(left)) : engine::Waits::NextFrame();
    shot.Done(_timerForDestroy->Wrap([this] { OnTimerForDestroy(); }));
}

void UserSkinObjectComponent::OnTimerForDestroy()
{
    ::UserMapObject* owner = UserMapObject();
    if (owner == nullptr) {
        return;
    }
    // This pointer keeps the object alive through the removal of the component and the event
    // below.
    auto object = owner->shared_from_this();
    // Skins() has just dropped the ended skins. With 50 and 200 seconds at the start, the first
    // shot finds one skin left and rearms for about 150.
    if (!Skins().empty()) {
        UpdateTimerForDestroy();
    } else {
        // Destroys this component: nothing of it is touched afterwards.
        owner->DestroyComponent<UserSkinObjectComponent>();
    }
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(object));
}

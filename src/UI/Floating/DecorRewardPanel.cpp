/*
 * Shows a decoration's timed reward and collects it when its time runs out. Init looks the reward
 * up by the map object's id and fills the views; from OnStart a one-second timer repeats
 * UpdateTime, which redraws the time and, at zero, takes the reward and closes the panel. Without
 * a reward both update methods do nothing.
 */
#include "UI/Floating/DecorRewardPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObject.h"
#include "Static/Areas/Area.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/ItemCountView.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Rewards/UserDecorReward.h"

#include "engine/core/FrameStreams.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace {

constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Minute = 60;

std::string TwoDigits(std::int64_t value)
{
    // Room for the longest 64-bit number: 19 digits, a sign and the terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

} // namespace

engine::GameObject& DecorRewardPanel::Init(::MapObject* obj)
{
    UiPanelBase::Init(obj, false);
    // Dropped first, so an object without a reward does not keep the one from an earlier Init.
    decorRewardComponent.reset();
    if (obj != nullptr && obj->UserMapObject != nullptr && obj->UserMapObject->UserMap != nullptr) {
        decorRewardComponent = obj->UserMapObject->UserMap->MapDecorRewards.GetDecorReward(obj->Id());
    }
    UpdateValues();
    return GetGameObject();
}

std::string DecorRewardPanel::FormatTimeLeft(std::int64_t seconds)
{
    // 3599 seconds gives 59 minutes 59 seconds, and 3600 gives 01 hours 00 minutes; from an hour
    // up the seconds are cut off, not rounded.
    if (seconds > Hour - 1) {
        return TwoDigits(seconds / Hour) + " " + Game::Localize("h") + " " + TwoDigits(seconds % Hour / Minute) + " "
            + Game::Localize("m");
    }
    return TwoDigits(seconds / Minute) + " " + Game::Localize("m") + " " + TwoDigits(seconds % Minute) + " "
        + Game::Localize("s");
}

void DecorRewardPanel::OnStart()
{
    _timer.Dispose();
    _timer = engine::FrameStreams::Interval(REFRESH_SECONDS, [this] { UpdateTime(); });
}

void DecorRewardPanel::OnEnable()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void DecorRewardPanel::OnDestroy()
{
    // The timer's callback holds a bare pointer to this panel, so it must stop before the panel
    // goes.
    _timer.Dispose();
    UiPanelBase::OnDestroy();
}

void DecorRewardPanel::UpdateValues()
{
    if (decorRewardComponent == nullptr) {
        return;
    }
    if (leftCount) {
        leftCount->SetText(
            std::to_string(decorRewardComponent->GetLeftCount()) + "/" + std::to_string(decorRewardComponent->Max));
    }
    if (ItemCountView* view = itemCountView.Get()) {
        if (std::optional<ItemCount> last = decorRewardComponent->GetLastReward()) {
            view->SetItemCount(*last).Done();
        }
    }
    // Run at once instead of waiting for the first tick, so a reward already due is collected
    // during Init.
    UpdateTime();
}

void DecorRewardPanel::UpdateTime()
{
    ::MapObject* obj = MapObject();
    if (decorRewardComponent == nullptr || obj == nullptr) {
        return;
    }
    const std::int64_t left = decorRewardComponent->GetTimeLeft();
    if (timeCount) {
        timeCount->SetText(FormatTimeLeft(left));
    }
    if (left != 0 || obj->UserMapObject == nullptr || obj->UserMapObject->UserMap == nullptr) {
        return;
    }
    UserMap& map = *obj->UserMapObject->UserMap;
    const int id = map.MapDecorRewards.GetId(decorRewardComponent.get());
    // A negative id means the map no longer lists this reward: nothing is collected and the panel
    // stays open.
    if (id >= 0) {
        decorRewardComponent->GetReward(id, map.Area().Id);
        VariablePanelLoader::CloseThroughHost(*this);
    }
}

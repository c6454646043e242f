#pragma once
// The charge of a speed-up house (pump house, thresher, wagon): how many
// charges it holds, the time to the next, and the way to its upgrade.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <optional>

class ButtonText;
class UserMapObjectSpeedUpHouse;

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

class BoostPanel : public UiPanelBase {
public:
    static constexpr float TIMER_SECONDS = 0.5f;
    static constexpr float MOVE_SECONDS = 0.3f;

    // Set on the template.
    engine::Handle<engine::Image> resource;
    engine::Handle<engine::Image> back;
    engine::Handle<engine::Slider> slider;
    engine::Handle<ButtonText> btnUpgrade;
    engine::Handle<engine::Text> txtAmount;
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtTimer;
    engine::Handle<engine::Text> txtPlusOne;
    // The resource and background of each kind of house.
    std::optional<engine::Sprite> resourceFeed;
    std::optional<engine::Sprite> backFeed;
    std::optional<engine::Sprite> resourceGear;
    std::optional<engine::Sprite> backGear;
    std::optional<engine::Sprite> resourceWater;
    std::optional<engine::Sprite> backWater;

    // Seconds until the house's next charge.
    engine::ReactiveProperty<std::int64_t> TimeLeft;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    // The camera glides to just above the house at the standard zoom.
    void MoveToObject() override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    UserMapObjectSpeedUpHouse* House() const;
    // Water for the pump house, feed for the thresher, gears for any other (the wagon).
    void ShowPicturesOf(const UserMapObjectSpeedUpHouse& house);
    void OnTimeLeft(std::int64_t x);

    engine::Handle<::MapObject> speedupHouse;
    engine::Disposable timerUpdate;
    engine::Disposable _timeLeftWatch;
    engine::Disposable _upgradeClick;
};

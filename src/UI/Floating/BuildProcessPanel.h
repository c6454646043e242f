#pragma once
// The build timer over a building under construction, with the ways to shorten
// it: finish for premium currency (or free), or watch an advert that cuts the
// time; after an advert the panel reopens and counts the timer down to the new
// time in two seconds, with input locked meanwhile.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <string_view>

class AdOptions;
class BasicButton;
class ButtonTextIcon;
class FloatingPanelsManager;
class UserMapObject;

namespace engine {
class Text;
} // namespace engine

class BuildProcessPanel : public UiPanelBase {
public:
    static constexpr float TIMER_INTERVAL = 0.5f;
    static constexpr float ANIM_TIME = 2.0f;
    static constexpr std::string_view LOCK_KEY = "BuildProcessPanel";
    // How far short of the new time the count-down after an advert stops.
    static constexpr std::int64_t ANIM_END_MARGIN = 2;

    // Set on the template.
    engine::Handle<engine::Text> mapObjectName;
    engine::Handle<engine::Text> buildTimerText;
    engine::Handle<engine::Text> instantlyBuildText;
    engine::Handle<engine::GameObject> advRow;
    engine::Handle<ButtonTextIcon> advButton;
    engine::Handle<BasicButton> advInstantButton;
    engine::Handle<ButtonTextIcon> diamondButton;

    using UiPanelBase::Init;
    // Throws std::invalid_argument for an object that is not being built.
    engine::GameObject& Init(::MapObject* obj) override;
    // The timer counts from start to end over ANIM_TIME with input locked.
    void StartAnim(std::int64_t startBuildTimeLeft, std::int64_t endBuildTimeLeft);
    void PlaySoundSpeedUp();
    // A watched advert: a cut that finishes the build just finishes it; else
    // the panel reopens over the object and counts down to the new time.
    static void AfterAdvert(FloatingPanelsManager* manager, ::MapObject& obj, std::int64_t speedTime,
        const AdOptions& adOptions);
    bool IsAnim() const { return _isAnim; }

protected:
    void OnDestroy() override;

private:
    ::UserMapObject* Model() const;
    void SetupSpeedUpButton();
    void UpdateAdvertButtons();
    void Refresh();
    void ShowTime(std::int64_t seconds);
    void SpeedUp();
    void WatchAdvert();
    static void SpeedUpBuildForAd(::MapObject& obj, const AdOptions& adOptions);
    void StopAnim();

    engine::Disposable _updateTimer;
    engine::Disposable _plainClick;
    int _adPoint = 0;
    std::int64_t _speedTime = 0;
    bool _isShowedAd = false;
    int _lastSpeedUpCost = -1;
    std::int64_t _lastBuildTime = -1;
    bool _isAnim = false;
    bool _wasAdvert = false;
    engine::Tween _anim;
};

#pragma once
// The estate's helicopter pad: a production building whose helicopter flies
// off while it produces and lands when production stops, waiting on the pad
// with a sleep bubble. The first content update picks the starting state; the
// once-a-second tick plays the take-off and the landing. Until the estate
// postman tutorial reaches its helicopter step, the pad's panel offers only
// its tutorial contracts.

#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectProduction.h"

#include "engine/core/Promise.h"

#include <string_view>

class UserMapObjectHelicopterProduction;

class HelicopterMapObjectProduction : public MapObjectProduction {
public:
    static constexpr std::string_view IDLE_ANIMATION_NAME = "st_0";
    static constexpr std::string_view FLY_OUT_ANIMATION_NAME = "st_0-1";
    static constexpr std::string_view WORK_ANIMATION_NAME = "st_1";
    static constexpr std::string_view FLY_IN_ANIMATION_NAME = "st_1-0";
    static constexpr std::string_view MODEL_ID = "object_helicopter_estate";

    enum class StateEnum { None = 0, Idle = 1, Work = 2, FlyOut = 3, FlyIn = 4 };

    // The model as a helicopter pad; none for another kind.
    ::UserMapObjectHelicopterProduction* HelicopterModel() const;
    StateEnum CurrentState() const { return _currentState; }
    bool IsPlayingAnimation() const { return _playingAnim; }
    const MapObjectPanels::Panel& SleepIcon() const { return zzzIcon; }

    bool IsTutor() const override;
    bool NeedSleepIcon() const override;
    void UpdateContent() override;
    void UpdateAfterContent() override;
    void SetDefaultAnimation() override;
    void OpenProductionPanel() override;
    void OpenProductionPanel(int needPage) override;
    using MapObjectProduction::OnClick;
    void OnClick(int needPage) override;
    void OnTimerProduction() override;
    // Moves and zooms the map's camera onto the pad.
    engine::Promise<void> GetFocused(float timer);

private:
    bool IsModelWorking() const;
    void Land();
    void TakeOff();
    // Plays once; settles when it ends, at once without an animation controller.
    engine::Promise<void> PlayOnce(std::string_view animation);
    void PlayLooping(std::string_view animation);
    void SpawnSleepIconIfNeeded();

    StateEnum _currentState = StateEnum::None;
    bool _playingAnim = false;
};

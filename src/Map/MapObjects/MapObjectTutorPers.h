#pragma once
// The tutorial neighbour "Alice": on the player's farm she waits by the order
// board with an alarm bubble and offers a visit to the placeholder
// neighbour's farm; on that farm she shows the way to the roadside market.
// Her panel holds a title, a text and one button.

#include "Map/MapObjects/MapObjectPersOrder.h"

#include "engine/core/Disposable.h"

#include <functional>
#include <string>

class TutorPersPanel;

class MapObjectTutorPers : public MapObjectPersOrder {
public:
    static constexpr IsoCell SIZE{1, 1};
    static constexpr IsoCell POSITION{25, 66};
    static constexpr const char* ASSET = "Entities/pers_2";
    static constexpr float CAMERA_SECONDS = 0.3f;
    // Her bubble stands this much higher than where it is spawned.
    static constexpr float ALARM_RAISE = 0.5f;

    std::string PanelTitle;
    std::string PanelText;
    std::string PanelBtnText;
    std::function<void()> PanelBtnAction;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    // Her panel; the tap goes no further.
    void OnClick() override;
    void PlaySoundOnClick() override { PlayOnGirlClick(); }
    void RemoveAlarm() override;

    void InitAtPlayerHome();
    void InitAtAliceHome();
    void SetPanelPlayerFarm();
    void SetPanelAliceFarm();
    // A running neighbour tutorial takes her over and her bubble shows.
    void RunAliceTutorIfNeed();
    void AddAlarm();
    void SetupPanel(TutorPersPanel& panel);
    static void PlayOnGirlClick();
    bool HasAliceAlarm() const { return _alarm.IsAlive(); }

protected:
    void OnDestroy() override;

private:
    void StayOn(IsoCell cell);
    void MoveCameraTo(const IsoObject* target) const;

    MapObjectPanels::Panel _alarm;
    engine::Disposable _alarmTap;
    engine::Disposable _panelButton;
};

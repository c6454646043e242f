#pragma once
// The cinema of the farm: on the own farm a tap opens the cinema once the
// player has finished the main tutorial and reached the adverts' cinema
// level. From then on an advert bubble shows while a cinema advert can be
// watched, and its first sighting by the camera is reported once.

#include "Events/GameEvents.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <optional>


class MapObjectCinema : public MapObject {
public:
    static constexpr const char* ADVERT_PLACE = "cinema";

    MapObjectPanels::Panel _alarmIcon;
    std::optional<engine::Promise<void>> _alarmPromise;
    std::optional<engine::Promise<void>> _levelUpPromise;
    bool _adAlarmSeen = false;

    void AfterInit() override;
    void OnClick() override;
    void PlaySoundOnClick() override;

    // Shows the bubble (and plays the art) while a cinema advert can be watched.
    void CheckAlarm();
    void OnCameraChange();

protected:
    void OnDestroy() override;

private:
    void SpawnAlarm();
    void WaitUntilAvailable();
    void StartListening();
    void OnAdsWatchStatus(const GameEvents::UserAdsWatchStatusUpdate& event);

    engine::Disposable _alarmTap;
    engine::Disposable _cameraSub;
    engine::CompositeDisposable _availabilitySubs;
    bool _listeningAds = false;
};

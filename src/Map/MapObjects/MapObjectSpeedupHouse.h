#pragma once
// A speed-up house of the home farm (pump house, thresher, wagon): a ruin at
// level 1 until its story island allows the repair, then a building that fills
// with speed-up charges, plays "work" or "full", and shows a bubble while its
// next level's build items are all in stock.

#include "Map/MapObject.h"

#include "engine/core/Disposable.h"

class UserMapObjectSpeedUpHouse;

class MapObjectSpeedupHouse : public MapObject {
public:
    // The model when it is a speed-up house, else none.
    ::UserMapObjectSpeedUpHouse* UserMapObjectSpeedUpHouse() const;
    // Still locked behind the story island that gives it.
    bool FirstLevelCheck() const;
    // The model's availability: past level 1, or its island no longer holds it back.
    bool IsAvailable() const { return !FirstLevelCheck(); }

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override;
    void UpdateAfterContent() override;
    void PlaySoundOnClick() override;
    virtual void OnTimer();

    bool CheckAlarm() const;
    void CheckUpgrade();

protected:
    void OnDestroy() override;

private:
    int LevelId() const;
    bool IsOwnerCurrent() const;
    void OnUnavailableClick() const;

    bool _canUpgrade = false;
    engine::Disposable _timer;
};

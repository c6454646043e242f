#pragma once
// A zoo attraction: a production built from its unlock item. Unbuilt (level 1)
// it shows its ruin, a bubble once the player holds the item, and a tap offers
// the build; built it produces like any building. On a friend's zoo its bubble
// offers the friend reward.

#include "Map/MapObjects/MapObjectProduction.h"

#include "engine/core/Event.h"
#include "engine/core/Vector.h"

class MapObjectAlarmBaseComponent;

class MapObjectAttraction : public MapObjectProduction {
public:
    static constexpr const char* RUIN_ASSET = "Entities/object_zoo_attraction_1";
    static constexpr engine::Vector2 alarmOffset{0.5f, 0.25f};

    bool canGetFriendPrize = false;
    MapObjectAlarmBaseComponent* _alarmComponent = nullptr;
    engine::Event<> OnAttractionClick;

    bool IsBuilt() const override;
    bool NeedSleepIcon() const override { return false; }
    void AfterInit() override;
    void UpdateContent() override;
    void OnClick(int needPage) override;
    using MapObjectProduction::OnClick;
    void PlaySoundOnClick() override;

    // The bubble's check: the friend reward on a friend's zoo, the unlock item on the own one.
    bool NeedAlarm() const;

private:
    int LevelId() const;
    bool HoldsBuildItem() const;
    void OnFriendsClick();
};

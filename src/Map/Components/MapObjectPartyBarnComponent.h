#pragma once
// The party storage barn: its look follows the storage level in stages
// ("st_0", "st_1"…), an upgrade plays the stage change with the camera on the
// barn, and a bubble over it shows while the player can upgrade. A tap opens
// the storage window. Without a running party the barn shows its first stage,
// no bubble, and a tap opens nothing.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Map/MapObjectPanels.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class EntityParty;
class PartyStorage;
class UserStoryOfferParty;

class MapObjectPartyBarnComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* AnimPrfix = "st_";
    static constexpr float CAMERA_SECONDS = 0.3f;
    static constexpr float CHECK_SECONDS = 1.0f;

    MapObjectPartyBarnComponent();

    // The stage of a storage level out of maxLevel levels, clamped to 0…maxSkinStage; 0 without levels.
    static std::int32_t SkinStageOf(int storageLevel, int maxLevel, int maxSkinStage);

    engine::Vector2 alarmOffset{};
    std::shared_ptr<UserStoryOfferParty> Party;
    MapObjectPanels::Panel alarmIcon;
    std::optional<engine::Promise<void>> alarmPromise;
    std::int32_t currentSkinStage = 0;

    // None without a party.
    PartyStorage* Storage() const;
    // None for a model of another kind.
    const EntityParty* Entity() const;
    int MaxSkinStage() const;
    bool IsMaxSkinStage() const { return currentSkinStage >= MaxSkinStage(); }

    void Create() override;
    bool OnClick() override;
    void UpdateAfterContent() override;
    void Destroy() override;

    // The storage window's upgrade action: plays the change to the stage the storage has reached.
    void UpgradeStorage();
    std::int32_t GetSkinStage() const;
    void UpdateContent();
    void SpawnAlarm();
    void CheckAlarm();
    void StopStartAnim(bool start);
    // Resolved at once when the art lacks the animation.
    engine::Promise<void> PlayAnim(const std::string& anim, bool loop);

private:
    void OnAlarmTap();

    engine::Disposable _checkTimer;
    engine::Disposable _tapSub;
    AliveGuard _alive;
};

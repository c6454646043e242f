#pragma once
// One of the party's four premium characters (cook, barman, spa girl,
// stylist): it wears its simple clothes with a premium bubble over it until the
// player owns its premium item, then plays an upgrade scene into the premium
// clothes. The scenes of several characters play one after another, each with
// the input locked; a step that fails is skipped, so the lock is always given
// back and the next character's scene still plays. A tap opens the window of
// the character's task type. Without a running party it keeps the simple
// clothes with no bubble, and a tap opens nothing.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Map/MapObjectPanels.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UserStoryOfferParty;

class MapObjectPartyPremiumComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* LOCK_KEY = "MapObjectPartyPremiumComponent";
    static constexpr const char* EFFECT_NAME = "pers_upgrade_ps";
    static constexpr const char* PREMIUM_SKIN = "prem";
    static constexpr const char* SIMPLE_SKIN = "simple";
    static constexpr float CAMERA_SECONDS = 1.0f;
    static constexpr float EFFECT_SECONDS = 2.0f;
    static constexpr float SKIN_DELAY_SECONDS = 1.0f;
    static constexpr float END_DELAY_SECONDS = 1.0f;

    // The guest task type of a premium character's model id; 0 for any other.
    static int TaskTypeOf(std::string_view modelId);

    std::shared_ptr<UserStoryOfferParty> Party;
    MapObjectPanels::Panel Panel;
    bool IsPremium = false;
    // The end of the queued upgrade scenes of every premium character.
    static inline std::optional<engine::Promise<void>> upgradePromise;

    int TaskType() const;
    bool HasSkin() const;

    void Create() override;
    bool OnClick() override;
    void Destroy() override;

    void CheckPremiumTest();
    void UpgradeToPremium();
    void UpdateSkin();

private:
    void SpawnPremiumBubble();
    void SetFullSkin(const std::string& skinName);
    // Queues this character's scene after those already queued; it never fails.
    engine::Promise<void> PlayUpgradeScene(engine::Promise<void> previous);
    engine::Promise<void> ShowEffect() const;

    engine::Disposable _itemsSub;
    engine::Disposable _tapSub;
    AliveGuard _alive;
};

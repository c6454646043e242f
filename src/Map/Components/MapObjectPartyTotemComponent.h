#pragma once
// The party's premium-pass totem: it shows whether the pass is bought
// ("st_0", "st_1"), plays the change once when the pass is bought while the
// party map is shown, and carries a bubble while a pass reward waits. A tap
// opens the pass at its nearest reward. Without a running party it stays at
// "st_0" with no bubble, and a tap opens nothing.

#include "Events/PartyEvents.h"
#include "Map/Components/MapObjectAbstractComponent.h"
#include "Map/MapObjectPanels.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>

class UserStoryOfferParty;

class MapObjectPartyTotemComponent : public MapObjectAbstractComponent {
public:
    static constexpr float CHECK_SECONDS = 2.0f;
    static constexpr float CAMERA_SECONDS = 1.0f;
    static constexpr float CAMERA_ZOOM = 1.0f;
    static constexpr const char* BUY_ANIM = "st_0-1";

    std::shared_ptr<UserStoryOfferParty> Party;
    MapObjectPanels::Panel AlarmPanel;
    std::optional<engine::Promise<void>> LoadBubblePromise;
    bool IsPremium = false;

    std::string CurrentState() const { return IsPremium ? "st_1" : "st_0"; }

    void Create() override;
    bool OnClick() override;
    void UpdateAfterContent() override;
    void Destroy() override;

    void CheckAlarm();
    void OnPartyUpdated(const PartyEvents::PartyUpdated& event);
    void UpdateState();
    // Rejected when the owner is gone; else played once the owner's content has loaded.
    engine::Promise<void> PlayAnim(const std::string& name, bool loop);

private:
    void SpawnAlarm();
    void PlayBuyScene();

    engine::Disposable _checkTimer;
    engine::Disposable _tapSub;
    AliveGuard _alive;
};

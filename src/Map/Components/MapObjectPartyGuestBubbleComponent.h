#pragma once
// The wish of a party guest over its head: the small bubble while the guest
// walks about, the big one (give, change clothes or search) while the player
// deals with that guest, who stands still meanwhile. Opening one guest's big
// bubble returns every other guest to its small bubble. It also plays the
// guest's emotions: five face icons that rise from the guest and fade.

#include "Events/PartyEvents.h"
#include "Map/Components/MapObjectAbstractComponent.h"
#include "Map/MapObjectPanels.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"

#include <memory>
#include <string>

class GuestTask;
class MapObjectPartyGuest;
class PartyGuest;

class MapObjectPartyGuestBubbleComponent : public MapObjectAbstractComponent {
public:
    static constexpr int EMOTION_ICONS = 5;
    static constexpr float EMOTION_ICON_INTERVAL = 0.3f;
    static constexpr int FIRST_BUBBLE_MIN_SECONDS = 7;
    static constexpr int FIRST_BUBBLE_MAX_SECONDS = 12;
    static constexpr float REBUILT_FIRST_BUBBLE_SECONDS = 1.0f;
    static constexpr float FOCUS_SECONDS = 0.3f;

    // None when the owner is not a party guest.
    MapObjectPartyGuest* GuestMapObject() const;
    std::shared_ptr<const ::PartyGuest> PartyGuest() const;
    // The guest's first open task; none without a guest.
    std::shared_ptr<GuestTask> CurrentTask() const;
    bool HasBubble() const { return smallBubblePanel.IsAlive() || bigBubblePanel.IsAlive(); }
    // The player deals with this guest: from the big bubble's opening to the return to the small one.
    bool IsBig() const { return _isBig; }
    const MapObjectPanels::Panel& SmallBubble() const { return smallBubblePanel; }
    const MapObjectPanels::Panel& BigBubble() const { return bigBubblePanel; }

    bool OnClick() override;
    void Create() override;
    void Destroy() override;

    // Schedules the first small bubble: 7 to 12 s after an arrival, 1 s after a rebuild.
    void Init(bool isFirstInit);
    void ToggleToBig();
    void ToggleToSmall();
    void ShowSmallBubble();
    void ShowBigBubble();
    void RemoveSmallBubble(bool force);
    void RemoveBigBubble();
    void RemoveBubble(bool force);
    // Resolved once all five icons have finished; the value is clamped to 0 (saddest) .. 4 (happiest).
    engine::Promise<void> ShowEmotionChange(int value);
    void BubbleClick(const PartyEvents::BubbleClicked& event);

private:
    void SetUpSmall(const MapObjectPanels::Panel& panel);
    void SetUpBig(const MapObjectPanels::Panel& panel);
    void Apply();
    void Search() const;
    engine::Promise<void> ShowEmotionIcon(const std::string& asset, float delay) const;

    MapObjectPanels::Panel smallBubblePanel;
    MapObjectPanels::Panel bigBubblePanel;
    bool _isBig = false;
    bool _smallSpawning = false;
    bool _bigSpawning = false;
    // Raised by each removal, so that a bubble still on its way is thrown away.
    int _smallGeneration = 0;
    int _bigGeneration = 0;
    bool _listening = false;
    AliveGuard _alive;
};

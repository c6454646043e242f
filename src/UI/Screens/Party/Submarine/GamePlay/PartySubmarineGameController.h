#pragma once
// Plays a party submarine run: the plain run with its level built from the
// party catalogue's presets over frames, a flow that speeds the run up,
// collected items counted by catalogue item, and the party's end: the result
// command, the end window, and the lobby opened again.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>

class Item;
class PartySubmarineGameConfig;
class PartySubmarineGameWindow;
class PartySubmarineStatic;
class UserPartySubmarine;

namespace engine {
class SkeletonData;
} // namespace engine

class PartySubmarineGameController : public SubmarineGameController {
public:
    using SubmarineGameController::Init;
    // Builds the presets, then runs the plain set-up; resolved when done.
    engine::Promise<void> Init(SubmarineGameWindow& submarineGameWindow, std::shared_ptr<SubmarineGameMap> submarineGameMap,
        std::shared_ptr<SubmarineGameConfig> config, std::shared_ptr<const engine::SkeletonData> skeletonDataAsset);
    void AddToCollected(SubmarineGameItem& item) override;
    void OpenExitWindow(std::function<void()> onExit, std::function<void()> onCancel) override;
    void AfterCrash() override;

    // The run's patterns from the catalogue presets of the map, a few per frame.
    engine::Promise<void> CreatePresets(SubmarineGameMap& submarineGameMap);
    // Multiplies the scroll speed by the boost and brings it back over the flow's time.
    void OnFlowCollect();
    ItemCount GetItemCount(const Item& item) const;
    // Takes every coin out of the middle patterns.
    void RemoveCoins();

    // None when the run's config is of another kind.
    PartySubmarineGameConfig* PartyConfig() const;
    UserPartySubmarine* Submarine() const;
    std::shared_ptr<PartySubmarineStatic> Static() const;

    // Item id to count collected in this run.
    engine::json::OrderedMap<std::int32_t, std::int32_t> _items;
    PartySubmarineGameWindow* _partyWin = nullptr;

private:
    void OnEndConfirm();
    void DestroyPatterns();
};

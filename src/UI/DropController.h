#pragma once
// Reward flights: each won pack flies as a small icon with its count from
// where it was won to the HUD element that counts it. While a pack is in the
// air its count is held back from the player's counters and it is credited
// when the icon lands, so the counters rise on arrival. One instance, owned
// by the HUD; the HUD registers its elements in its Targets.

#include "IsoEngine/IsoCell.h"
#include "Static/Items/ItemCount.h"
#include "Network/Sockets/AliveGuard.h"
#include "UI/DropTargets.h"
#include "UI/HUD/Offers/OffersPanelType.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class Entity;
class IsoObject;
class Item;
class MapObject;
class OfferIcon;

class DropController {
public:
    static constexpr float MIN_DROP_LAY_TIME = 0.1f;
    static constexpr float MAX_DROP_LAY_TIME = 0.2f;

    // One tracked flight: its element, its pack (none for an entity icon), its
    // tweens and the map that was shown when it started.
    struct FloatingItem {
        engine::Handle<engine::GameObject> Element;
        std::optional<ItemCount> Count;
        engine::Sequence Sequence;
        int MapId = 0;
    };

    explicit DropController(std::shared_ptr<DropTargets> targets = std::make_shared<DropTargets>());
    ~DropController();
    DropController(const DropController&) = delete;
    DropController& operator=(const DropController&) = delete;

    // The HUD's controller while there is one, else null.
    static DropController* Instance();

    DropTargets& Targets() const { return *_targets; }
    // Opens the puzzle collect window with the pieces won within one frame
    // (PuzzleCollectWindow::Of unless replaced).
    std::function<void(const std::vector<ItemCount>&)> PuzzleCollectWindowOf;

    // --- Counted drops: the counts are held back until landing. Points are
    // world points; the zero point as a start means the screen centre.

    // From a map object: with `specialForProduction` a production building's
    // packs leave at once from its exit point; any other object's packs
    // scatter from its far cell as the cell forms do.
    void DropItems(const ItemCount& itemCount, const MapObject& mapObject, bool needUp = true, bool bonus = false);
    void DropItems(const std::vector<ItemCount>& items, const MapObject& mapObject, bool needUp = true,
        bool specialForProduction = true, bool bonus = false);
    // From the centre of a cell of the current map, a frame later.
    void DropItems(const std::vector<ItemCount>& items, IsoCell position, bool needUp = true, bool bonus = false);
    void DropItems(const ItemCount& itemCount, IsoCell position, bool needUp = true, bool bonus = false);
    // Each pack one frame after the other, from a random point around the start.
    void DropItems(const std::vector<ItemCount>& items, engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint,
        bool needUp = true, bool bonus = false);
    // Puzzle pieces go to the puzzle window; every other pack to its target.
    void DropItems(const std::vector<ItemCount>& itemCounts, engine::Vector3 fromWorldPoint = {}, bool needUp = true);
    void DropItems(const ItemCount& itemCount, engine::Vector3 fromWorldPoint = {}, bool needUp = true, bool bonus = false);
    void DropItems(const ItemCount& itemCount, engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint,
        bool needUp = true, bool bonus = false);

    // --- Display-only drops: no count changes and nothing is tracked.

    void DropFakeItems(const ItemCount& itemCount, engine::Vector3 fromWorldPoint = {}, engine::Vector3 toWorldPoint = {},
        bool needTextWithCount = true, bool needUp = true);
    // A copy of the picture flies; inert without a top layer.
    engine::Sequence DropFakeItems(
        const engine::Image& icon, engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint, bool needUp = true);
    // The item's icon on one curve, made on the next frame.
    engine::Promise<void> DropVisualItem(
        const ItemCount& itemCount, engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint);
    // Settles the frame after landing; rejected when the flight is stopped first.
    engine::Promise<void> DropClip(
        engine::GameObject& clip, engine::Vector3 fromWorldPoint, engine::Vector3 toWorldPoint, bool needUp = true);
    // Adds the first pack, then turns it unit by unit into the second one,
    // each unit flying to the second item's counter.
    void DropFromItem1ToItem2(const ItemCount& itemCount1, const ItemCount& itemCount2, engine::Vector3 fromWorldPoint);

    // --- Entities the shop gains fly to the shop button, tracked without a count.

    // Each in order, then all are marked as new.
    void DropEntities(const std::vector<std::shared_ptr<Entity>>& entities, engine::Vector3 fromWorldPoint = {},
        bool needUp = true);
    void DropEntities(const std::shared_ptr<Entity>& entity, engine::Vector3 fromWorldPoint = {}, bool needUp = true);
    void DropEntities(const std::shared_ptr<Entity>& entity, engine::Vector3 fromWorldPoint,
        engine::Vector3 toWorldPoint, bool needUp = true);

    // "-{count}" texts of spent items over a screen point, a quarter second apart.
    void ShowDecrease(engine::Vector3 screenPos, const std::vector<ItemCount>& items);
    // Over the object's place on the screen.
    void ShowDecrease(const IsoObject& isoObject, const std::vector<ItemCount>& items);
    void DropText(const std::string& text);

    // The counts of the item in the air now.
    int GetDroppedItemsCount(const Item& item) const;
    // Ends every flight at once without sounds; what was held back is
    // credited and the set-aside farmer tokens are given back.
    void DisableFloating();
    // Kills the flight and destroys its element; with `doFinishActions` the
    // pack is credited with its landing sound and the token effects.
    void FinishFloatingItem(engine::GameObject* element, bool doFinishActions = true);
    // Where a flight of the item lands, in world space.
    engine::Vector3 GetTargetPosition(const Item& item) const;

    // Farmer tokens held back while the player holds double tokens.
    void SaveFPDoubleTokens(int tokensCount);
    void DropFPDoubleTokens();

    static engine::Vector3 Bezier2(engine::Vector3 Start, engine::Vector3 Control, engine::Vector3 End, float t);

    std::map<const engine::GameObject*, FloatingItem> floatingItems;
    int DropedFPTockensOnLastDrop = 0;

private:
    engine::Sequence StartFlight(engine::GameObject& element, engine::Vector3 start, engine::Vector3 target,
        bool needUp, bool needRandTime, std::function<void()> onComplete = nullptr);
    void StartCountedFlight(const ItemCount& pack, engine::Vector3 localStart, engine::Vector3 localTarget,
        bool needUp, bool bonus);
    engine::Promise<void> StartDisplayFlight(engine::GameObject& element, const ItemCount& pack,
        engine::Vector3 localStart, engine::Vector3 localTarget, bool needUp, bool needRandTime);
    void Track(engine::GameObject& element, FloatingItem flight);
    // Null without a count view template or a top layer.
    engine::GameObject* MakeCountView(const ItemCount& pack, bool bonus) const;
    void ShowTokenDisplays(const Item& item) const;
    std::vector<ItemCount> TakePuzzlesOut(const std::vector<ItemCount>& items);
    void SpawnDecreaseText(const ItemCount& pack, engine::Vector3 worldPoint) const;
    // The farmer pass, when the player has one, learns that its tokens may have changed.
    static void TellFarmerPassOfItems();
    // The first icon of that HUD panel whose saving offer collects the item.
    template <typename Icon>
    static OfferIcon* FindSavingIcon(OffersPanelType panelType, const Item& item);
    engine::Vector3 OfferPosition(const OfferIcon* icon) const;
    engine::Vector3 ToLocal(engine::Vector3 worldPoint) const;
    engine::Vector3 StartOrScreenCentre(engine::Vector3 worldPoint) const;
    void AfterFrames(int frames, std::function<void()> action);
    void AfterUnscaledSeconds(float seconds, std::function<void()> action);
    // Every flight and delayed call, killed with the controller so none calls back into it.
    void Keep(const engine::Sequence& sequence);

    std::shared_ptr<DropTargets> _targets;
    std::vector<ItemCount> _puzzles;
    engine::CompositeDisposable _timers;
    std::vector<engine::Sequence> _sequences;
    // Icons that arrive after the controller is gone fly nowhere.
    AliveGuard _alive;
};

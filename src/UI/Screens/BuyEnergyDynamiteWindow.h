#pragma once
// A small shop of the entries that sell one kind of item, one tile each with
// its own buy button: story energy, the island dynamite, or a boost of the
// forest game. It follows the shop while open and, for energy, lifts the HUD's
// energy counter above itself.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BuyEnergyDynamiteItem;
class IForestGameData;
class Item;
class ShopItemItem;

class BuyEnergyDynamiteWindow : public AbstractWindow {
public:
    static constexpr int TYPE_ENERGY = 0;
    static constexpr int TYPE_BOMBS = 1;
    static constexpr int TYPE_FOREST_BOOST = 3;
    using Entries = std::vector<std::shared_ptr<ShopItemItem>>;

    // In place of the other windows; none when it cannot open.
    static BuyEnergyDynamiteWindow* OfEnergy();
    static BuyEnergyDynamiteWindow* OfDynamite();
    // Over the forest game's window; `onBuyCallback` runs after a boost is bought.
    static BuyEnergyDynamiteWindow* OfForest(
        std::shared_ptr<Item> boost, IForestGameData* forest, std::function<void()> onBuyCallback);

    std::string ClassName() const override;
    void Minimize() override;
    void Maximize() override;
    void Close() override;

    void InitEnergy();
    void InitDynamite();
    void InitForestBoost(std::shared_ptr<Item> boost, IForestGameData* forest, std::function<void()> onBuyCallback);
    int Type() const { return _type; }
    // The tiles shown, in order.
    std::vector<BuyEnergyDynamiteItem*> ShownItems() const;
    void RebuildLayout();

    engine::Handle<engine::Text> title;
    std::vector<engine::Handle<BuyEnergyDynamiteItem>> allItems;
    engine::Handle<engine::GameObject> MainHorizontalGroup;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void SetTitle(int type);
    void SetItems(const Entries& entries, const std::function<void(BuyEnergyDynamiteItem&, const std::shared_ptr<ShopItemItem>&)>& fill);
    // One subscription to the shop's changes per type, refilling with `refill`.
    void FollowShop(int type, std::function<void()> refill);
    void StopFollowingShop();

    int _type = TYPE_ENERGY;
    std::shared_ptr<Item> _forestBoost;
    IForestGameData* _forest = nullptr;
    std::function<void()> _onBuyCallback;
    engine::Disposable _shopSubs[TYPE_FOREST_BOOST + 1];
};

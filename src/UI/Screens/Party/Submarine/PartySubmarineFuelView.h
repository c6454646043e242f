#pragma once
// The lobby's fuel view: the free fuel first, then the shop's fuel offers
// (those priced in coins or crystals last), then the real-money fuel when the
// submarine has a bank position.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PartySubmarineBuyFuelItem;
class PartySubmarineFuelItem;
class PartySubmarineStatic;
class PartySubmarineWindow;
class ShopItemItem;
class UserPartySubmarine;

namespace engine {
class GameObject;
} // namespace engine

class PartySubmarineFuelView : public engine::Component {
public:
    static constexpr float ITEMS_STEP = 330;

    // Coins and crystals after every other price, each group in shop order.
    static void SortShopItems(std::vector<std::shared_ptr<ShopItemItem>>& shopItems);

    void Init(PartySubmarineWindow& win);
    void OnTimer();
    void RemoveListeners();
    const std::vector<PartySubmarineFuelItem*>& AllItems() const { return _allItems; }

    // Set with the layout.
    std::optional<engine::Template> freeItemTemplate;
    std::optional<engine::Template> buyItemTemplate;
    std::optional<engine::Template> realItemTemplate;
    engine::GameObject* itemsContainer = nullptr;
    // Runs once the next time the view shows.
    std::function<void()> OnShowCallback;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    template <class T>
    T* MakeItem(const std::optional<engine::Template>& from);
    void ShowFuel(const PartySubmarineStatic& catalogue);

    std::vector<PartySubmarineFuelItem*> _allItems;
    std::vector<PartySubmarineBuyFuelItem*> _buyItems;
    PartySubmarineWindow* _win = nullptr;
    UserPartySubmarine* _submarine = nullptr;
    engine::Disposable _itemsListener;
};

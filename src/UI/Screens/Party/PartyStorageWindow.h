#pragma once
// The party island's storage: a slot per party good the player holds (18 at
// least), how full it is against its level's capacity, the clearing of a good
// for its clear price and the way to the next level.

#include "Static/Items/ItemCount.h"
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
class ButtonText;
class Item;
class PartyStorage;
class PartyStorageRemovePanel;
class ScrollViewAdvanced;
class UserStoryOfferParty;

class PartyStorageWindow : public AbstractWindow {
public:
    static constexpr int CELLS_COUNT = 18;

    // Null when there is no window controller or the window is refused. Leaves the other windows
    // open and minimises the top one; `onUpgrade` (may be none) runs when the player upgrades the
    // storage.
    static PartyStorageWindow* Of(std::function<void()> onUpgrade);

    std::string ClassName() const override { return "PartyStorageWindow"; }

    void Init(std::function<void()> onUpgrade);
    // Selects the item when the player holds one in the farm, else clears the selection.
    void ItemClick(engine::GameObject* slot, const std::shared_ptr<Item>& item);

    PartyStorage* Storage() const;
    std::vector<std::shared_ptr<Item>> StorageItems() const;
    int CurrentCap() const;
    int CurrentCount() const;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> capacity;
    engine::Handle<ButtonText> upgradeBtn;
    engine::Handle<ScrollViewAdvanced> scrollViewAdvanced;
    int cellsCount = CELLS_COUNT;
    engine::GameObject* rightPanel = nullptr;
    engine::Handle<PartyStorageRemovePanel> sellPanel;
    std::function<void()> upgrade;
    std::shared_ptr<UserStoryOfferParty> Party;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void InitContent();
    void UpdateCapacity();
    void UpdateUpgradeBtn();
    void Sell(engine::GameObject* slot, const std::shared_ptr<Item>& item, int count, const std::vector<ItemCount>& price);

    engine::CompositeDisposable _subscriptions;
};

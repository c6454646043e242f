/*
 * Keeps a queue of hidden items for each type and hands them out from the front. Init binds the
 * controller, whose templates all creation relies on, and then fills the queues. Taking an item
 * reuses a resting one or creates a new one, and returning it unlinks it from its pattern before
 * queueing it at the back.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPool.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

void SubmarineGameItemsPool::Init(SubmarineGameController& controller)
{
    // Must come before the filling: without a controller InstantiateItemByType answers null and
    // the queues would stay empty.
    Bind(controller);
    GenerateByType("coin", COINS_POOL_COUNT);
    GenerateCommonKinds();
}

void SubmarineGameItemsPool::Bind(SubmarineGameController& controller)
{
    _controller = &controller;
    _config = controller.Config;
}

void SubmarineGameItemsPool::GenerateCommonKinds()
{
    GenerateByType("battery", BATTERY_POOL_COUNT);
    GenerateByType("boost", BOOST_POOL_COUNT);
    GenerateByType("part_1", PART_1_POOL_COUNT);
    GenerateByType("part_2", PART_2_POOL_COUNT);
    GenerateByType("part_3", PART_3_POOL_COUNT);
    GenerateByType("bonus", BONUS_POOL_COUNT);
    GenerateByType("geyser", GEYSER_POOL_COUNT);
    GenerateByType("fish", FISH_POOL_COUNT);
}

SubmarineGameItem* SubmarineGameItemsPool::GetItemFromPoolByType(const std::string& itemType, engine::GameObject& parent)
{
    ItemList& list = GetPoolByType(itemType);
    SubmarineGameItem* item = nullptr;
    // Handles whose items were destroyed while resting give null and are dropped. With two such
    // entries ahead of a live one, all three leave the queue and the live one is used.
    while (item == nullptr && !list.empty()) {
        item = list.front().Get();
        list.pop_front();
    }
    if (item != nullptr) {
        item->GetGameObject().SetParent(&parent, false);
    } else {
        item = InstantiateItemByType(itemType, parent);
    }
    if (item != nullptr) {
        // New and reused items take the same reset, and only after they have their parent.
        item->OnGetFromPool();
    }
    return item;
}

void SubmarineGameItemsPool::AddItemToPool(SubmarineGameItem& item)
{
    item.OnAddToPool();
    item.GetGameObject().SetParent(&GetGameObject(), false);
    // The queue is chosen by the item's own ItemType, while GenerateByType uses the template's
    // name. The two must agree, or a returned item changes queues.
    GetPoolByType(item.ItemType()).emplace_back(&item);
}

void SubmarineGameItemsPool::GenerateByType(const std::string& itemType, int count)
{
    for (int i = 0; i < count; ++i) {
        if (SubmarineGameItem* item = InstantiateItemByType(itemType, GetGameObject())) {
            // Hidden directly, without UpdateState: a new item already starts in the pool state.
            item->GetGameObject().SetActive(false);
            GetPoolByType(itemType).emplace_back(item);
        }
    }
}

// Asking for an unknown type creates an empty queue for it, so Count answers 0 rather than
// failing.
SubmarineGameItemsPool::ItemList& SubmarineGameItemsPool::GetPoolByType(const std::string& itemType)
{
    return _pool[itemType];
}

// The first template with a matching type wins. Null comes back when there is no match or when the
// copy carries no item component.
SubmarineGameItem* SubmarineGameItemsPool::InstantiateItemByType(const std::string& newItemType, engine::GameObject& parent)
{
    if (_controller == nullptr) {
        return nullptr;
    }
    for (const SubmarineGameController::GameItemTemplate& itemTemplate : _controller->GameItems()) {
        if (itemTemplate.ItemType == newItemType) {
            engine::GameObject& copy = itemTemplate.Template.Instantiate(&parent);
            copy.GetTransform().SetLocalScale({1, 1, 1});
            return copy.GetComponent<SubmarineGameItem>();
        }
    }
    return nullptr;
}

int SubmarineGameItemsPool::Count(const std::string& itemType)
{
    return static_cast<int>(GetPoolByType(itemType).size());
}

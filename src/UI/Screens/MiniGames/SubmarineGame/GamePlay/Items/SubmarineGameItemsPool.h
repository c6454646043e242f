#pragma once
// The resting items of a run, by type: filled with fixed counts when the run
// is set up, so that placing a pattern moves existing objects; a type that
// runs dry grows by one item at a time. The oldest resting item is handed out
// first, which spreads the reuse over all objects of a type.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

class SubmarineGameConfig;
class SubmarineGameController;
class SubmarineGameItem;

class SubmarineGameItemsPool : public engine::Component {
public:
    static constexpr int COINS_POOL_COUNT = 50;
    static constexpr int BATTERY_POOL_COUNT = 5;
    static constexpr int BOOST_POOL_COUNT = 5;
    static constexpr int PART_1_POOL_COUNT = 5;
    static constexpr int PART_2_POOL_COUNT = 5;
    static constexpr int PART_3_POOL_COUNT = 5;
    static constexpr int BONUS_POOL_COUNT = 10;
    static constexpr int GEYSER_POOL_COUNT = 5;
    static constexpr int FISH_POOL_COUNT = 5;

    using ItemList = std::deque<engine::Handle<SubmarineGameItem>>;

    virtual void Init(SubmarineGameController& controller);
    // An item of the type under `parent`, shown and reset; none when the run
    // has no template of the type.
    SubmarineGameItem* GetItemFromPoolByType(const std::string& itemType, engine::GameObject& parent);
    void AddItemToPool(SubmarineGameItem& item);
    void GenerateByType(const std::string& itemType, int count);
    ItemList& GetPoolByType(const std::string& itemType);
    SubmarineGameItem* InstantiateItemByType(const std::string& newItemType, engine::GameObject& parent);
    int Count(const std::string& itemType);

protected:
    void Bind(SubmarineGameController& controller);
    // Every plain kind but the coin.
    void GenerateCommonKinds();

    SubmarineGameController* _controller = nullptr;
    std::shared_ptr<SubmarineGameConfig> _config;
    std::map<std::string, ItemList> _pool;
};

#pragma once
// The train's reward table: what one, two and three completed wagons earn,
// with a second row for the station skin's bonus, and a mark per tier
// reached. The third tier lists every drawn item; when they outnumber its
// slots the last cell is the train chest, whose hint lists the rest.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class ItemCountView;
class UserTrainOrders;

class TrainSkinsRewardsView : public engine::Component {
public:
    static constexpr int SLOTS = 6;
    static constexpr int SKIN_SLOTS = 3;
    static constexpr int HINT_WIDTH = 450;
    // The template of a tier-3 cell.
    static constexpr const char* CELL_PATH = "Windows/TrainRewardCell";

    void Init(UserTrainOrders& orders);
    // The world position of the tier-3 row, where farmer-pass items fly to.
    engine::Vector3 LastRewardContainerPosition() const;

    // Set on the template.
    std::vector<engine::Handle<engine::GameObject>> _doneMarks;
    std::vector<engine::Handle<engine::GameObject>> _notDoneMarks;
    std::vector<engine::Handle<ItemCountView>> _itemLines;
    std::optional<engine::Template> _lastRewardTemplate;
    engine::Handle<engine::GameObject> _lastRewardContainer;
    engine::Handle<engine::GameObject> _skinItemsContainer;
    std::vector<engine::Handle<ItemCountView>> _itemSkinLines;
    engine::Handle<engine::GameObject> _lastSkinRewardContainer;
    // Greys the tiers the train has not got to.
    bool _needDisable = false;

    const std::vector<engine::Handle<ItemCountView>>& ItemsLine3(bool skin) const
    {
        return skin ? _itemsLine3Skin : _itemsLine3;
    }

protected:
    void Awake() override;

private:
    void SetupLine(int index, bool skin, int completed);
    void SetupLastLine(bool skin, bool skinBonus, int completed);
    void ClearLastLine(std::vector<engine::Handle<ItemCountView>>& cells);
    ItemCountView* NewCell(engine::GameObject& container, std::size_t index);
    static void SetItemHint(ItemCountView& cell);

    std::vector<engine::Handle<ItemCountView>> _itemsLine3;
    std::vector<engine::Handle<ItemCountView>> _itemsLine3Skin;
    UserTrainOrders* _orders = nullptr;
};

#pragma once
// One segment of a run's level: a rectangle with an id whose child items are
// a template's placeholders or, in a placed copy, the live items.

#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

class SubmarineGameItem;
class SubmarineGameItemsContainer;

namespace engine {
class RectTransform;
}

class SubmarineGameItemsPattern : public engine::Component {
public:
    std::int32_t Id = 1;

    engine::RectTransform& RectTransform() const;
    void Init(SubmarineGameItemsContainer& itemsContainer) { _itemsContainer = &itemsContainer; }
    float Width() const;
    // Every item among the descendants whose objects are shown (up to the
    // pattern), in child order; made on the first call and kept.
    const std::vector<SubmarineGameItem*>& GetItems();
    // Its right edge has left the screen: the untouched items go back to the
    // pool and the pattern is destroyed with whatever is still under it.
    void OnOutOfScreen();
    void OnItemRemove(SubmarineGameItem& submarineGameItem);

private:
    std::optional<std::vector<SubmarineGameItem*>> _items;
    SubmarineGameItemsContainer* _itemsContainer = nullptr;
};

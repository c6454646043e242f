#pragma once
// The strip of the party run that shows the ingredients collected, one view
// per kind in order of first appearance, widening up to its most and
// scrolling to the view whose count changed.

#include "Static/Items/ItemCount.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <optional>
#include <vector>

class ItemCountView;

namespace engine {
class RectTransform;
} // namespace engine

class PartySubmarineGameIngredientsPanel : public engine::Component {
public:
    static constexpr float TWEEN_TIME = 0.3f;

    // Shows the run's count of an ingredient, adding its view the first time.
    void AddIngredientToPanel(const ItemCount& itemCount);

    const std::vector<ItemCountView*>& Ingredients() const { return _ingredients; }

    // Set with the layout.
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* container = nullptr;
    std::optional<engine::Template> itemTemplate;
    float maxWidth = 600;
    float padding = 10;
    float spacing = 8;

protected:
    void OnDestroy() override;

private:
    ItemCountView& ViewOf(const ItemCount& itemCount);
    void ShowCount(ItemCountView& view, const ItemCount& itemCount);

    std::vector<ItemCountView*> _ingredients;
    std::vector<std::int32_t> _ingredientIds;
    std::vector<engine::Tween> _fades;
    engine::Sequence _pulse;
    engine::Tween _scrollTween;
    engine::Tween _wideTween;
};

#pragma once
// The item hints of the offer windows' cells: the item's name, or its name
// over its description for needs, shown while the pointer is over or down on
// the cell, placed at the pointer.

#include <memory>
#include <optional>
#include <string>

class Item;

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

class OfferItemHints {
public:
    static constexpr int HINT_MAX_WIDTH = 450;

    OfferItemHints() = delete;

    static void ItemName(engine::GameObject& target, std::shared_ptr<Item> item, float offsetX, float offsetY);
    // With `appearDelay` the hint waits that many seconds before showing.
    static void HeaderText(engine::GameObject& target, std::shared_ptr<Item> item, float offsetX, float offsetY,
        std::optional<float> appearDelay = std::nullopt);
    // The item's description over the cell, centred above its middle.
    static void ItemDescriptionAtCell(engine::RectTransform& cell, std::shared_ptr<Item> item);
    // A header-and-text bubble opened by a click, above the middle of `target` without delays.
    static void HeaderTextOnClick(engine::RectTransform& target, std::string header, std::string text);
};

#pragma once
// The reward cells of the small offer windows: an item and its count in a
// cell made from one shared template, with the item's description bubble
// above it, and the offers' pictures loaded quietly (a missing picture only
// leaves its image empty, a missing back keeps its colour).

#include "Static/Items/ItemCount.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class Item;
class ItemCountView;

class OfferRewardViews {
public:
    static constexpr const char* CELL_TEMPLATE = "Windows/OfferRewardItemCount";

    OfferRewardViews() = delete;

    static std::optional<engine::Template> LoadCell();
    // A new shown cell under `parent` showing the entry.
    static ItemCountView& AddCell(const engine::Template& cell, engine::GameObject& parent, const ItemCount& entry,
        std::optional<std::string> replaceIcon = std::nullopt);
    // The item's description on pointer enter or press, its bottom centre half
    // the view's height above the view.
    static void AttachItemHint(engine::GameObject& view, std::shared_ptr<Item> item);
    static void LoadPicture(engine::Image* image, const std::string& path);
    // The same, showing `standIn` where the path has no art.
    static void LoadPicture(engine::Image* image, const std::string& path, engine::Sprite standIn);
    // A window's back: without art it stays a plain back of its template's
    // colour, so the window is not left see-through.
    static void LoadBack(engine::Image* image, const std::string& path);
};

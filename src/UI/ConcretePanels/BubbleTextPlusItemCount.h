#pragma once
// An icon bubble with a text and a price, or an advert sign instead of the
// price: the dynamite and chest bubbles of story maps.

#include "UI/ConcretePanels/BubbleIcon.h"

#include "Static/Items/ItemCount.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ItemCountView;

namespace engine {
class Text;
} // namespace engine

class BubbleTextPlusItemCount : public BubbleIcon {
public:
    static constexpr std::string_view ICON_AD = "img/Bank/icon_free_video";
    // Above this the price shows alone, as the player's amount would not fit.
    static constexpr int MAX_SLASH_COUNT = 1000;

    // Set on the template.
    engine::Handle<ItemCountView> itemCount;
    engine::Handle<engine::Text> text;

    void SetText(std::string value);

    // Each spawns the bubble over obj, its click running onClick; null when it cannot be made.
    static BubbleTextPlusItemCount* ShowDynamiteBuy(
        ::MapObject& obj, const std::optional<ItemCount>& price, std::function<void()> onClick);
    static BubbleTextPlusItemCount* ShowDynamiteAd(::MapObject& obj, std::function<void()> onClick);
    static BubbleTextPlusItemCount* ShowOpenChestAd(::MapObject& obj, std::function<void()> onClick);

private:
    static BubbleTextPlusItemCount* Spawn(::MapObject& obj, std::function<void()> onClick);
    static BubbleTextPlusItemCount* ShowAd(::MapObject& obj, std::string_view textKey, std::function<void()> onClick);
    void ShowPrice(const ItemCount& price, int have);
};

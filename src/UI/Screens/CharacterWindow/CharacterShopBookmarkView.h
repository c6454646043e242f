#pragma once
// One section of the clothes shop: the base item of its clothes group (taking
// the garment off) and the bookmark's clothes for the current gender, re-made
// each time the section is shown: unlocked before locked, owned before unowned
// among the unlocked, cheaper first within each group.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine
class CharacterShopItemView;
class ShopBookmark;
class ShopItem;

class CharacterShopBookmarkView : public engine::Component {
public:
    std::optional<engine::Template> charShopItemView;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::ScrollRect> scrollRect;
    // The icon path of the section's base item; empty for a bookmark without one.
    std::string baseItemIcon;
    std::shared_ptr<ShopBookmark> Bookmark;

    // The base-item key's suffix of the bookmark ("_def_head"); empty for one without a base item.
    static std::string BaseItemSuffix(int bookmarkId);
    // The bookmark's entries in the section's order (before the gender filter).
    static std::vector<std::shared_ptr<ShopItem>> SortedItems(const ShopBookmark& bookmark);
    // Whether an item of that catalogue type is worn by the current gender.
    static bool FitsGender(const std::string& itemType, bool male);

    const std::vector<engine::Handle<CharacterShopItemView>>& ShopItemViews() const { return _shopItemViews; }

protected:
    void OnEnable() override;

private:
    void Fill();
    CharacterShopItemView* AddView();

    std::vector<engine::Handle<CharacterShopItemView>> _shopItemViews;
};

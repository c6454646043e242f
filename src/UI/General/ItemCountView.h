#pragma once
// An item's icon and a count in one of four text styles; the base of the
// price and the live-amount count views.

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class Item;

enum class ItemCountStyle { COMMON = 0, X = 1, PLUS = 2, SLASH = 3 };

class ItemCountView : public engine::Component {
public:
    using IconPromise = engine::Promise<std::optional<engine::Sprite>>;

    static constexpr const char* BASE_PATH = "img/";

    ItemCountStyle CountStyle = ItemCountStyle::COMMON;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> count;
    bool HideIfNull = false;

    // Resolves with the icon's sprite once loaded; with none for no item. A
    // late load never overwrites the icon of a newer item or path.
    virtual IconPromise SetItem(std::shared_ptr<Item> item, std::optional<std::string> replaceIconPath = std::nullopt);
    // Writes nothing when the count is unchanged and was written before.
    virtual void SetCount(int c);
    virtual IconPromise SetItemCount(
        const std::optional<ItemCount>& value, std::optional<std::string> replaceIconPath = std::nullopt);

    const std::shared_ptr<Item>& GetItem() const { return _item; }
    int Count() const { return _count; }
    int Count2() const { return _count2; }
    void SetCount2(int value);
    // The shown item, count and replacement icon path.
    ItemCount GetItemCount() const;
    // Stores the item only: nothing is loaded or drawn.
    void SetItemWithoutImage(std::shared_ptr<Item> item) { _item = std::move(item); }
    void ForceCountRebuildLayout();
    void RemoveReplaceIcon() { _replaceIconPath.reset(); }

protected:
    void RedrawCount();
    static void RebuildParentLayout(engine::GameObject& element);
    void HideOrClearIcon();

    std::shared_ptr<Item> _item;
    int _count = 0;
    int _count2 = 0;
    std::optional<std::string> _replaceIconPath;
    bool setCountAtLeastOnce = false;

private:
    IconPromise LoadIcon();
    void ShowEmpty();
};

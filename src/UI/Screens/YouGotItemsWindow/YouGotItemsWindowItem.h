#pragma once
// One tile of a reward row: the item's icon and count, or an entity's icon,
// with the floating "+N" of a raised count and the advert badge.

#include "Static/Items/ItemCount.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class Entity;
class Item;
class ItemCountView;

class YouGotItemsWindowItem : public engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Windows/YouGotItemsWindowItem";

    engine::Handle<ItemCountView> itemCountView;
    engine::Handle<engine::Text> TxtBonus;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::RectTransform> Frame;
    engine::Handle<engine::GameObject> AdIcon;

    // The tile template of the data folder; none when it is missing.
    static std::optional<engine::Template> LoadTemplate();
    // A copy of the template under `parent` with its fields bound; null without a template.
    static YouGotItemsWindowItem* Instantiate(const std::optional<engine::Template>& pf, engine::GameObject& parent);

    // Lays tiles out side by side in `content`, which grows with them.
    static void ArrangeRow(engine::RectTransform& content);

    void SetItemCount(const ItemCount& itemCount);
    void SetEntityCount(const ItemCount& itemCount, const std::shared_ptr<Entity>& entity);
    // The shown count runs up to twice itself with a floating "+N".
    void AnimDouble();
    // The shown count runs up by `prizeCount` with a floating "+N".
    void AnimPrizeCount(int prizeCount);
    void OnShowReward();

    std::shared_ptr<Item> GetItem() const;
    int Count() const;
    // The entry the tile was last filled with.
    const ItemCount& Entry() const { return _entry; }

protected:
    void OnDestroy() override;

private:
    void Bind();
    // The count the building-upgrade ticket stands for: the slots its upgrade adds.
    static std::optional<int> TicketSlots(const ItemCount& itemCount);
    void SetupItemHint(const std::shared_ptr<Item>& item);
    static void SetupEntityHint(engine::GameObject& icon, const std::string& name);
    void AnimCountUp(int from, int added);
    void ShowBonus(int added);
    static void SetTextAlpha(engine::Text& text, float alpha);

    ItemCount _entry;
    engine::Tween _countTween;
    engine::Sequence _bonusTween;
};

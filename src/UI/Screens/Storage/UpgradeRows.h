#pragma once
// What the windows that sell a price of items row by row share (the storage
// upgrade and the expansion purchase): the rows made from their template,
// the following of the price items' counts, and the side panels that slide
// out from behind the main one.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Template.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class AbstractWindow;
class StorageUpgradeWindowItem;

class UpgradeRows {
public:
    UpgradeRows() = delete;

    // Empties the container, then adds one row per price entry, in order.
    static std::vector<StorageUpgradeWindowItem*> Create(engine::GameObject* container,
        const std::optional<engine::Template>& rowTemplate, const std::vector<ItemCount>& price, AbstractWindow* window,
        bool needSearch);
    static void SetFollowing(const std::vector<StorageUpgradeWindowItem*>& rows, bool following);
    // Replaces `sub` by listeners that run `onChange` on every later change of
    // a price item's count; the counts give their values first, which the
    // caller has drawn already.
    static void FollowCounts(const std::vector<ItemCount>& price, engine::CompositeDisposable& sub, std::function<void()> onChange);

    static float PanelWidth(const engine::RectTransform* panel);
    static void SetPanelX(engine::RectTransform* panel, float x);
    static engine::Tween PanelXTween(engine::RectTransform* panel, float x, float duration);
};

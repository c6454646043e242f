#pragma once
// One needed item of the selected car order: its icon, the player's live
// amount against the need (in the enough or the not-enough text) and the
// item's production hint while the icon is held.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine

class OrderItemView : public engine::Component {
public:
    std::optional<ItemCount> NeedAmount;
    // Set on the template.
    engine::Handle<engine::Image> img;
    engine::Handle<engine::Text> textEnough;
    engine::Handle<engine::Text> textNotEnough;

    void Init(const ItemCount& itemCount);
    void TextUpdate(int amount);
    void RemoveDynamic() { sub.Dispose(); }

protected:
    void OnDestroy() override { RemoveDynamic(); }

private:
    engine::Disposable sub;
};

#pragma once
// A choice or a slot of the dynamic bank window: an item count, or an empty
// slot with its marker, and a button that answers the tap.

#include "Static/Items/ItemCount.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;

class DynBank3ItemView : public engine::Component {
public:
    // The view on `node`: its "icon", "count", optional "arrow" and "btn"; made once.
    static DynBank3ItemView& On(engine::GameObject& node);

    void Init(const ItemCount& itemCount);
    // Shows the empty slot; the item shown last is kept.
    void Clear();
    void OnClick(std::function<void()> action);
    void RemoveAllListeners();
    bool IsEmpty() const { return _isEmpty; }
    const std::optional<ItemCount>& Current() const { return current; }

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::GameObject> arrow;
    engine::Handle<BasicButton> btn;

private:
    std::optional<ItemCount> current;
    bool _isEmpty = true;
};

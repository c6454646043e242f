#pragma once
// One offered item of a threshold row in the racing rewards tab; a tap marks
// it (magenta frame) or unmarks it, and tells the row which one it is.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
struct ItemCount;

class RacingRewardItemClip : public engine::Component {
public:
    engine::Handle<engine::GameObject> full;
    engine::Handle<engine::GameObject> empty;
    engine::Handle<engine::RectTransform> icon;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Image> frameImage;
    engine::Handle<BasicButton> button;
    // 1-based place in its row.
    int RowIndex = 0;
    // Gets RowIndex when marked, 0 when unmarked.
    std::function<void(int)> SetSkipItems;

    // The slot on the node, with its children "full", "empty", "icon", "count" and "frameImage".
    static RacingRewardItemClip* On(engine::GameObject* node);

    void Refresh(const std::optional<ItemCount>& itemCount, int ri, std::function<void(int)> setSkipItems);
    void ResetChoosen();
    void OnClick();
    bool IsChoosen() const;

protected:
    void OnDestroy() override;

private:
    engine::Disposable _click;
};

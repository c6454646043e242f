#pragma once
// A character tells where the items a storage upgrade (or an expansion, or a
// party storage upgrade) needs come from: their icons, the first one's
// where-to-get text in a speech bubble that slides in, and an OK button.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine
class ButtonText;
class WindowsController;

class StorageUpgradeHelpWindow : public AbstractWindow {
public:
    static constexpr engine::Vector2 bubbleStartOffset{-120, 0};
    static constexpr float BUBBLE_DURATION = 0.75f;

    // Over the open windows, none closed or minimised; null when refused.
    static StorageUpgradeHelpWindow* Of(const std::vector<ItemCount>& items);
    static StorageUpgradeHelpWindow* Of(WindowsController& windows, const std::vector<ItemCount>& items);

    std::string ClassName() const override { return "StorageUpgradeHelpWindow"; }

    void Init(const std::vector<ItemCount>& items);
    const std::vector<ItemCount>& Items() const { return _items; }

    engine::Handle<engine::Text> header;
    engine::GameObject* itemContainer = nullptr;
    std::optional<engine::Template> itemTemplate;
    engine::Handle<engine::Image> persAvatarImage;
    engine::Handle<ButtonText> okBtn;
    engine::Handle<engine::CanvasGroup> bubbleCanvasGroup;
    engine::Handle<engine::Text> desc;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void FillItems();
    void AnimateBubble();

    std::vector<ItemCount> _items;
    engine::Disposable _okClick;
    engine::Sequence _bubbleTween;
};

#pragma once
// One item a repair needs: the player's count against the need, a check mark
// once it is held, a help button while it is short, and a crystal purchase of
// the lacking part on a confirmed second tap.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string_view>

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class ItemCountNeedView;

class RepairWindowElement : public engine::Component {
public:
    // Binds the row's nodes ("needCount", "itemName", "helpButton",
    // "buyFastButton", "doneIcon") on the template's root.
    static void Attach(engine::GameObject& root);

    // The second tap of the fast-buy button runs `onDoubleClickCallback`.
    void Init(const ItemCount& needItem, std::function<void()> onDoubleClickCallback);
    void Set(const ItemCount& needItem);
    static ItemCount GetPriceForNeedItem(const ItemCount& needItem);

    BasicButton* HelpButton() const { return helpButton.Get(); }

    engine::Handle<ItemCountNeedView> needCount;
    engine::Handle<engine::Text> itemName;
    engine::Handle<BasicButton> helpButton;
    engine::Handle<ButtonTextIcon> buyFastButton;
    engine::Handle<engine::Image> doneIcon;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::ReactiveProperty<bool> IsDone{false};

protected:
    // Binds the nodes onto this row; `helpName` names its where-to-get button.
    void Bind(engine::GameObject& root, std::string_view helpName);
    void OnDestroy() override;

private:
    // The fast buy is offered for what the shop may sell in this place.
    static bool CanBuyFast(const ItemCount& needItem);

    engine::Disposable _countSub;
};

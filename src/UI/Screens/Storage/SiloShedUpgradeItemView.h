#pragma once
// One build item of a speed-up house upgrade: its name and icon, the player's
// count against the need, a check mark once held, and a buy button: coins send
// the player to the bank on a tap, other items are bought for crystals on a
// confirmed second tap. An item the shop does not sell gets no price and no button.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class AbstractWindow;
class ButtonText;

class SiloShedUpgradeItemView : public engine::Component {
public:
    void Init(const ItemCount& need, AbstractWindow* window);
    void UpdateAmount();
    void BuyItem();

    const std::optional<ItemCount>& NeedAmount() const { return _needAmount; }

    engine::Handle<engine::Text> textName;
    engine::Handle<ButtonText> btnUpgrade;
    std::vector<engine::GameObject*> btnBackText;
    engine::Handle<engine::Text> textAmount;
    engine::GameObject* enoughIcon = nullptr;
    engine::Handle<engine::Image> iconImage;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    bool NeedIsCoins() const;
    void SetupButton();
    void SetupHint();
    void ShowBuy(bool buttonShown, bool backTextShown);

    engine::Handle<AbstractWindow> _window;
    std::optional<ItemCount> _needAmount;
    bool _bound = false;
    engine::Disposable _sub;
    engine::Disposable _click;
};

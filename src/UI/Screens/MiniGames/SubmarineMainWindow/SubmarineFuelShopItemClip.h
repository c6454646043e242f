#pragma once
// A fuel pack of the lobby's fuel tab: a shop entry sold for crystals after a
// second tap, or the player's own bank position sold for real money.

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <variant>

class BasicButton;
class ButtonTextIcon;
class ItemCountView;
class ShopItemItem;
class SubmarineMainWindow;
class UserBankItem;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class SubmarineFuelShopItemClip : public engine::Component {
public:
    using Data = std::variant<std::shared_ptr<ShopItemItem>, std::shared_ptr<UserBankItem>>;

    static constexpr float SIZE_STEP = 0.07f;

    void Init(SubmarineMainWindow* window, Data data, int index);
    void RedrawButton();
    // Takes the new bank position and redraws the button when it differs.
    void UpdateUserBankItem(const std::shared_ptr<UserBankItem>& item);
    void Buy();

    bool IsShopItem() const { return std::holds_alternative<std::shared_ptr<ShopItemItem>>(_data); }
    bool IsRealItem() const { return !IsShopItem(); }
    const std::shared_ptr<UserBankItem>* BankItem() const { return std::get_if<std::shared_ptr<UserBankItem>>(&_data); }
    // The icon's scale against its first size: ×1, ×1.07, ×1.14 by index.
    float IconScale() const;

    engine::Handle<ItemCountView> itemCountView;
    engine::Handle<ButtonTextIcon> buyButton;
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::GameObject> bluePanel;
    engine::Handle<engine::GameObject> salePanel;
    engine::Handle<BasicButton> ownButton;

protected:
    void OnDestroy() override;

private:
    void ScaleIcon();

    SubmarineMainWindow* _window = nullptr;
    Data _data;
    int _index = 0;
    std::optional<engine::Vector2> _initialSize;
    engine::CompositeDisposable _clicks;
};

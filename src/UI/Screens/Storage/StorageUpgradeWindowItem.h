#pragma once
// One needed item of a storage upgrade: the player's count against the need,
// a check mark once it is held, and a buy button with the crystal price of
// the missing part, bought on a confirmed second tap. The expansion purchase
// and party storage upgrade windows use the same row.

#include "Static/Items/ItemCount.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class AbstractWindow;
class BasicButton;
class ButtonTextIcon;

class StorageUpgradeWindowItem : public engine::Component {
public:
    static constexpr engine::Color _red{0.76f, 0.11f, 0, 1};
    static constexpr engine::Color _green{0.2f, 0.61f, 0, 1};

    void Init(const ItemCount& need, AbstractWindow* window, bool needSearch);
    // Buys the missing part of the need; false when nothing could be bought.
    bool BuyItem();
    void SetSubscription();
    void DisposeSubscription();
    void UpdateAmount();
    // The buy button shows while something is missing (never for money, nor
    // without a crystal price), the check mark once nothing is.
    void UpdateBtnVisibility(bool needToBuy);

    const std::optional<ItemCount>& NeedAmount() const { return _needAmount; }

    engine::Handle<engine::Text> count;
    engine::Handle<engine::Image> image;
    engine::Handle<ButtonTextIcon> btnUpgrade;
    engine::GameObject* galka = nullptr;
    engine::Handle<BasicButton> _buttonSearch;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    bool NeedIsMoney() const;
    void SetupButton();
    void SetupHint();
    void SetupSearch();

    engine::Handle<AbstractWindow> _window;
    std::optional<ItemCount> _needAmount;
    bool _needSearchHint = false;
    // The missing part has a crystal price (every item of it is sold in the shop).
    bool _priced = true;
    bool _bound = false;
    engine::Disposable _sub;
    engine::Disposable _searchClick;
};

#pragma once
// One price item of the older expansion and fish-slot purchase window: the
// item's picture and description, the player's count against the need, a
// check mark once it is held, and otherwise its crystal price with a buy
// button (a confirmed second tap) for the missing part.

#include "Static/Items/ItemCount.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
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

class BuyExpansionItem : public engine::Component {
public:
    static constexpr const char* EXPANSION_BANK_REF = "diamonds_buy_expansion_";
    static constexpr const char* FISH_SLOT_BANK_REF = "diamonds_buy_fish_slot_";

    void Init(const ItemCount& need, AbstractWindow* window, bool isFishSlot);
    // While updating, the row follows the player's count of its item.
    void SetUpdating(bool updating);
    // Buys the missing part for crystals, or opens the bank when they are short.
    void BuyMissing();

    bool IsActive() const { return _isActive; }
    int Price() const { return _price; }
    const std::optional<ItemCount>& Need() const { return _need; }
    // Raised with IsActive on every change of the count, also when it stays the same.
    engine::Subject<bool> IsActiveChanged;

    engine::Color colorGreen{0.2f, 0.61f, 0, 1};
    engine::Color colorRed{0.76f, 0.11f, 0, 1};

    engine::Handle<engine::Image> image;
    engine::Handle<BasicButton> infoButton;
    engine::Handle<engine::Text> count;
    engine::GameObject* checker = nullptr;
    engine::GameObject* price = nullptr;
    engine::Handle<ButtonTextIcon> buyButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void SetupInfo();
    void OnCountChanged();

    engine::Handle<AbstractWindow> _window;
    std::optional<ItemCount> _need;
    bool _isFishSlot = false;
    bool _isActive = false;
    int _price = 0;
    bool _bound = false;
    engine::Disposable _sub;
};

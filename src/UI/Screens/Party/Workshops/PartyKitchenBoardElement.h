#pragma once
// One product on a party workshop's board: its icon and count, a frame while
// selected, a short wobble when the player selects it, and a locker over it
// while the premium pass has fewer stars than the product needs.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine
class BasicButton;
class Item;
class ShopItemItem;
class UserStoryOfferParty;

class PartyKitchenBoardElement : public engine::Component {
public:
    static constexpr float ROTATION_ANGLE = 10;
    static constexpr float ROTATION_TIME = 0.7f;

    engine::Handle<engine::Image> icon;
    engine::Handle<BasicButton> btn;
    engine::Handle<engine::GameObject> selector, back, rotor;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Image> pin;
    engine::Color selectPinColor{1, 0.85f, 0.2f, 1};
    engine::Handle<engine::CanvasGroup> cg;
    engine::Handle<BasicButton> locker;
    // True from the element's creation until its first frame, so the selection made while opening is quiet.
    bool isSelectAnimationPlaying = true;
    std::shared_ptr<UserStoryOfferParty> party;
    // The dish this element shows; set by its window.
    std::shared_ptr<ShopItemItem> Dish;

    // Adds the element to a copy of its template, its parts found by name.
    static PartyKitchenBoardElement& Attach(engine::GameObject& root);

    // The locker's need-stars text, and the lock following the pass stars.
    void Init(const std::shared_ptr<Item>& item);
    void Lock(int stars, const Item& item);
    void Select(bool selected);
    void PlaySelectAnimation();
    void SetCount(int n);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::CompositeDisposable _subscriptions;
};

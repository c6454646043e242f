#pragma once
// The clothes cart's buy panel: "buy for" the cart's crystal price, slid in
// while the cart has a price and out when it has none; "buy" pays the cart,
// "no" empties it and dresses the avatar back.

#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;

class BuyCharacterItemPanel : public engine::Component {
public:
    engine::Handle<engine::Text> buyForText;
    engine::Handle<BasicButton> noBuyBtn;
    engine::Handle<BasicButton> buyBtn;
    engine::Handle<engine::GameObject> iconMoney2;

    engine::Vector2 Offset{0, -250};
    float AnimTime = 1;
    bool active = false;
    engine::Tween moveAnim;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::Vector2 originPos{};

    void UpdatePanel();
    void Buy();
    void NoBuy();
    void MoveIn();
    void MoveOut();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Tween Slide(engine::Vector2 to);
};

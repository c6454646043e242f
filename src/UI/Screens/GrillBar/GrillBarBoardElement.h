#pragma once
// One order slot on the grill bar's board: the dish's picture and the held
// count of what it asks for, or a clock and the cooldown's countdown while it
// rests. A selected element shows its selector and wobbles once.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace engine
class BasicButton;
class ItemCountView;
class UserGrillBar;

class GrillBarBoardElement : public engine::Component {
public:
    // The element whose selector is shown, kept across openings.
    static inline engine::Handle<GrillBarBoardElement> selectedElement;

    float rotationAngle = 10;
    float rotationTime = 0.7f;
    engine::Color redText{0.7f, 0, 0.12f, 1};
    engine::Color greenText{0.13f, 0.43f, 0, 1};

    engine::Handle<engine::Text> infoText;
    engine::Handle<ItemCountView> counter;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::GameObject> selector;
    engine::Handle<BasicButton> btn;
    engine::Handle<engine::Image> clock;
    engine::Handle<engine::GameObject> rotor;
    engine::Disposable timer;
    engine::Disposable userCounter;
    int index = 0;
    bool isSelectAnimationPlaying = false;

    engine::GameObject* Counter() const;
    engine::GameObject* Info() const;
    static UserGrillBar* GrillBar();
    bool IsElementOnCD() const;

    void Init(int slotIndex);
    void UpdateVisual();
    engine::Sprite DishStandIn(const UserGrillBar& bar) const;
    engine::Sprite RestingSprite() const;
    void Select();
    // The click runs first, then the element's own selection.
    void OnClick(std::function<void()> click);
    void RunTimer(bool run);
    void OnTimer();
    void UpdateCounterText(int curentValue, int needValue);
    void PlaySelectAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void WriteCooldown();

    engine::Disposable _click;
};

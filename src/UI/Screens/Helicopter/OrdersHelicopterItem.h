#pragma once
// One order slot of the helicopter orders window, with a face per state of its
// order: no order, the cool-down with its speed-ups, and the offered or running
// order with its take and delete buttons. A slot is locked while another
// slot's order is in the helicopter.

#include "engine/scene/Component.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class ButtonTextIcon;
class OrdersHelicopterWindow;
class UserEstateJSONOrder;
class UserEstateOrder;

// The score bar of the window and an order's progress: a slider, its count and icon.
struct OrdersHelicopterProgressContainer {
    engine::Handle<engine::Slider> progress;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Image> icon;
    void Bind(engine::GameObject* node);
};

struct OrdersHelicopterItemNoOrdersContainer {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
};

struct OrdersHelicopterItemTimerContainer {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> timer;
    engine::Handle<ButtonText> btnAd;
    engine::Handle<ButtonTextIcon> btnBuy;
};

struct OrdersHelicopterItemMainContainer {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> timer;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::Text> starsCount;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> starIcon;
    OrdersHelicopterProgressContainer progressContainer;
    engine::Handle<engine::GameObject> progressRoot;
    engine::Handle<BasicButton> btnDelete;
    engine::Handle<ButtonText> btnTake;
    engine::Handle<engine::GameObject> headerMask;
    // The buttons work and the header shows only on a slot that is not locked.
    void SetDisabled(bool disabled);
};

class OrdersHelicopterItem : public engine::Component {
public:
    void Draw(int slotId, OrdersHelicopterWindow* owner);
    void CheckStateAndRedraw(bool init);
    void RedrawMain();
    void RedrawTimer();
    // The order is handed in: its buttons stop answering.
    void OnEndingContract();
    void OnImageClick();

    engine::Handle<engine::GameObject> lockIcon;
    OrdersHelicopterItemNoOrdersContainer noOrdersContainer;
    OrdersHelicopterItemTimerContainer timerContainer;
    OrdersHelicopterItemMainContainer mainContainer;
    std::shared_ptr<UserEstateOrder> order;
    int id = 0;
    OrdersHelicopterWindow* window = nullptr;
    bool disabled = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void ShowFace(engine::GameObject* face, bool shown, bool init);
    void DrawActiveTime();
    void DrawCoolDown();
    void SetButtonsResponsive(bool responsive);

    std::shared_ptr<UserEstateJSONOrder> _lastOrderData;
    engine::Disposable timer;
    engine::CompositeDisposable _buttons;
    engine::Disposable _imageClick;
    bool _wasAdvert = false;
};

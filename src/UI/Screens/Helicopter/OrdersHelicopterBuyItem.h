#pragma once
// One offer of more flights in the helicopter orders window, shown once the
// series is used up: after an advert, for crystals or for real money.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class OrdersHelicopterWindow;
class UserEstateBuyData;

class OrdersHelicopterBuyItem : public engine::Component {
public:
    void Draw(int slotId, OrdersHelicopterWindow* owner);
    void Redraw();

    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> count;
    engine::Handle<ButtonTextIcon> button;
    engine::Handle<ButtonTextIcon> buttonAd;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool AdvertOffered() const;

    int _id = 0;
    std::shared_ptr<UserEstateBuyData> _data;
    OrdersHelicopterWindow* _window = nullptr;
    bool _wasAdvert = false;
    engine::CompositeDisposable _clicks;
};

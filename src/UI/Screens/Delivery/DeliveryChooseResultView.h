#pragma once
// One offer the delivery car brought back: its price and the goods, with a
// selection mark; a tap hands the view to the window.

#include "User/Delivery/UserDeliveryOffer.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>

namespace engine {
class GameObject;
}
class BasicButton;
class ItemCountView;

class DeliveryChooseResultView : public engine::Component {
public:
    using SelectAction = std::function<void(DeliveryChooseResultView&)>;

    engine::Handle<ItemCountView> PriceView;
    engine::Handle<ItemCountView> ItemView;
    engine::Handle<engine::GameObject> selected;
    engine::Handle<engine::GameObject> selected2;
    engine::Handle<BasicButton> button;
    std::optional<UserDeliveryOffer> Offer;

    void Init(const UserDeliveryOffer& offer, SelectAction onSelect);
    void SetSelected(bool check);
    bool IsSelected() const;

protected:
    void Awake() override;
    void OnDestroy() override { _click.Dispose(); }

private:
    SelectAction _onSelect;
    engine::Disposable _click;
};

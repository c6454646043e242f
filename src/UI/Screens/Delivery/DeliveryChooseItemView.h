#pragma once
// One hire plan of the delivery car: its days, its price (the sale price with
// the old one struck beside it while a hire sale runs) and a button that hires
// on a confirmed second tap.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}
class BasicButton;
struct DeliveryItem;

class DeliveryChooseItemView : public engine::Component {
public:
    engine::Handle<engine::Text> days_count;
    engine::Handle<engine::Text> days_word;
    engine::Handle<engine::Text> money;
    engine::Handle<engine::Text> sale;
    engine::Handle<engine::Text> oldPrice;
    engine::Handle<BasicButton> button;

    void Init(const DeliveryItem& deliveryItem, std::function<void()> onClickAction);

    // "day_one" for 1, 11, 21...; "day_many" otherwise.
    static std::string DaysWordKey(int days);

protected:
    void Awake() override;
};

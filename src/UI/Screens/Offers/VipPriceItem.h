#pragma once
// One period of the VIP subscription: its name, store price and saving, or,
// for the week with a free trial, the trial and the price after it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class OfferVipWindowSN;

class VipPriceItem : public engine::Component {
public:
    // The row on `node`: "Title", "Price", "Sale", "Trial", "ThenPrice",
    // "ThenContainer", "ActiveBack" and "Btn"; made once.
    static VipPriceItem& On(engine::GameObject& node);

    void init(OfferVipWindowSN* window, int position);
    void InitActive(bool active);
    int Position() const { return pos; }

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Price;
    engine::Handle<engine::Text> Sale;
    engine::Handle<engine::Text> Trial;
    engine::Handle<engine::Text> ThenPrice;
    engine::Handle<engine::GameObject> ThenContainer;
    engine::Handle<engine::GameObject> ActiveBack;
    engine::Handle<BasicButton> Btn;

private:
    int pos = 0;
};

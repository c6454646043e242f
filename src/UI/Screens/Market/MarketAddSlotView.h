#pragma once
// The cell after the own market's last slot: the price of one more slot,
// bought on a confirmed second tap.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}
class BasicButton;
class MarketScreen;

class MarketAddSlotView : public engine::Component {
public:
    engine::Handle<BasicButton> button;
    engine::Handle<engine::Text> price;

    void Init(MarketScreen& screen);

protected:
    void Awake() override;
};

#pragma once
// The cell after the own market's last slot: the crystal price of one more
// slot, bought on a confirmed second tap.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}
class BasicButton;
class MarketScreen;
class UserMarket;

class MarketAddSlotView : public engine::Component {
public:
    engine::Handle<BasicButton> btn;
    engine::Handle<engine::Text> priceMoney2;

    void Init(MarketScreen& screen);

    MarketScreen* GetMarketScreen() const { return _screen.Get(); }
    UserMarket* Market() const { return _market; }

protected:
    void Awake() override;

private:
    engine::Handle<MarketScreen> _screen;
    UserMarket* _market = nullptr;
};

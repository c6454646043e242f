#pragma once
// The teletype's offer as one cell of its feed: the rare item, its discount
// and both prices; a tap opens the buy window, once at a time.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;
class UserOfferTeletype;

class TeletypeOfferView : public engine::Component {
public:
    void Init(const std::shared_ptr<UserOfferTeletype>& offer, std::function<void()> onClick);

    bool BuyWindowOpen() const { return _offerWindowOpened; }

    engine::Handle<engine::Text> rareItemsText;
    engine::Handle<engine::Image> animalImage;
    engine::Handle<engine::Text> discount;
    engine::Handle<engine::Image> itemImage;
    engine::Handle<engine::Text> itemCount;
    engine::Handle<engine::Text> newPrice;
    engine::Handle<engine::Image> newPriceMoney;
    engine::Handle<engine::Text> oldPrice;
    engine::Handle<engine::Image> oldPriceMoney;
    engine::Handle<BasicButton> button;

protected:
    void Awake() override;

private:
    void Bind();
    void OpenBuyWindow();

    std::shared_ptr<UserOfferTeletype> _offer;
    std::function<void()> _onClick;
    bool _offerWindowOpened = false;
    bool _bound = false;
};

#pragma once
// The count and price of goods about to go up for sale: the count from 1 to
// the smaller of the sale limit and the held amount, starting at half the
// held amount; the price between the catalogue's bounds for that count,
// starting in the middle and keeping the unit price when the count changes;
// the promotion switch starting on while a free promotion is due.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Text;
}
class BasicButton;
class Item;
class MarketAddScreen;

class SellingSetupPanel : public engine::Component {
public:
    engine::Handle<engine::Text> itemName;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Text> priceText;
    engine::Handle<BasicButton> sellButton;

    void Init(MarketAddScreen& screen);
    // None hides the panel.
    void SetSellItem(const std::shared_ptr<Item>& item);
    void SetCount(int count);
    void SetPrice(int price);

    int MaxCount() const;
    int MinPrice() const;
    int MaxPrice() const;

    std::shared_ptr<Item> SellItem;
    int Count = 0;
    int Price = 0;
    bool NeedAd = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int PriceBound(float factor, int count) const;
    void Draw();

    engine::Handle<MarketAddScreen> _screen;
    engine::CompositeDisposable _clicks;
};

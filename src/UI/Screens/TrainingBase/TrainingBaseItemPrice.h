#pragma once
// One price cell of the training view: a currency price, or an item with the
// held count against the need, each drawn as enough or short.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class ItemCountView;
struct ItemCount;

class TrainingBaseItemPrice : public engine::Component {
public:
    static constexpr float SMALL_SCALE = 0.7f;

    engine::Handle<ItemCountView> itemPrice;
    engine::Handle<ItemCountView> itemPriceNotEnough;
    engine::Handle<ItemCountView> itemPriceNotMoney;
    engine::Handle<ItemCountView> itemPriceNotMoneyNotEnough;

    void Hide();
    void SetItemPrice(const ItemCount& price, bool isNotMoney);
    // 1 for fewer than three prices, else 0.7; the width and spacing are not used.
    void CalculateAndSetScale(float contrainerWidth, float spacing, int elementsCount);
};

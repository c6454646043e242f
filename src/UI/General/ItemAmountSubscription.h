#pragma once
// The count views' watch on one item: the player's live amount of it (the
// current value first) and the landing of its drops, both calling back.

#include "engine/core/Disposable.h"

#include <functional>
#include <memory>

class Item;

class ItemAmountSubscription {
public:
    ItemAmountSubscription() = default;
    // The watch ends with its owner: a view destroyed before it ever woke gets
    // no destroy hook, and a live watch would call into the freed view.
    ~ItemAmountSubscription() { End(); }
    ItemAmountSubscription(const ItemAmountSubscription&) = delete;
    ItemAmountSubscription& operator=(const ItemAmountSubscription&) = delete;

    // Ends any earlier watch first.
    void Start(const std::shared_ptr<Item>& item, std::function<void()> onChange);
    void End();

private:
    engine::Disposable _amount;
    engine::Disposable _dropFinish;
};

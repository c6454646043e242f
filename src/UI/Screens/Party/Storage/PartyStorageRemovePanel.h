#pragma once
// The clearing of one party storage item: how many to remove, between one and
// the number held, and what they pay back (the item's clear price per piece).

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class BasicButton;
class ButtonText;
class Item;
class ItemCountView;

class PartyStorageRemovePanel : public engine::Component {
public:
    using SellApply = std::function<void(int, const std::vector<ItemCount>&)>;

    void Init(std::shared_ptr<::Item> item, SellApply onSellApply);
    void ChangeCount(int delta);
    // The player's farm count of the item, pieces still flying to their counters left out.
    int GetRealCount() const;

    engine::Handle<ItemCountView> itemView;
    engine::GameObject* pricePanel = nullptr;
    std::vector<engine::Handle<ItemCountView>> priceView;
    engine::Handle<BasicButton> plusButton;
    engine::Handle<BasicButton> minusButton;
    engine::Handle<ButtonText> apply;

    std::shared_ptr<::Item> Item;
    std::vector<ItemCount> Price;
    int SelectedCount = 1;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateVisual();

    SellApply _onSellApply;
    bool _wired = false;
    engine::CompositeDisposable _buttons;
    engine::Disposable _apply;
};

#pragma once
// One deal of the postman's order: the items asked for against the player's
// stock, the items given for them, and the button that serves the deal
// (buying what is missing first, except in the tutorial's series).

#include "Static/Items/ItemCount.h"

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

class ButtonText;
class ItemCountView;

class EstatePostmanPanelWithOrder : public engine::Component {
public:
    // Set on the template.
    std::vector<engine::Handle<ItemCountView>> _needOrderItems;
    std::vector<engine::Handle<ItemCountView>> _rewardOrderItems;
    engine::Handle<ButtonText> _orderSellButton;
    engine::Color _notEnoughFontMaterial{195 / 255.0f, 30 / 255.0f, 1 / 255.0f, 1};
    // The template's dark count colour: white would not read on the deal's light card.
    engine::Color _enoughFontMaterial{0.25f, 0.16f, 0.08f, 1};

    // Raised after the deal was served, with what it gives.
    engine::Event<const std::vector<ItemCount>&> OnSellAction;

    // Views without an entry are hidden; entries without a view are logged and left out.
    void Init(const std::vector<ItemCount>& needOrderItems, const std::vector<ItemCount>& rewardOrderItems, int slotId,
        bool isTutor, bool needTutorHand);
    void OnSellButton();
    int GetUserCount(const ItemCount& need) const;
    // Never opens the bank: the panel only colours the count by it.
    bool IsEnoughItems(const ItemCount& need) const;
    static void PlaySoundClickIcons();

    const std::vector<ItemCount>& NeedItems() const { return _needItemsList; }
    int SlotId() const { return _slotId; }

protected:
    void OnDestroy() override;

private:
    void ShowNeed(ItemCountView& view, const ItemCount& need);
    void ShowReward(ItemCountView& view, const ItemCount& reward);
    std::vector<ItemCount> ShownRewards() const;

    std::vector<ItemCount> _needItemsList;
    int _slotId = 0;
    bool _isTutor = false;
    engine::CompositeDisposable _clicks;
};

/*
 * Fills one row with its step count and button text, and routes the button's click to the callback
 * given by the window.
 */
#include "UI/Screens/Party/BeautySaloonBuyStepItem.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"

#include <utility>

void BeautySaloonBuyStepItem::Init(
    int stepsCount, const std::string& buyButtonText, std::function<void()> onBuyClick, bool needDoubleClick)
{
    _onBuyClick = std::move(onBuyClick);
    WindowLayout::SetText(stepsCountText, "+" + std::to_string(stepsCount));
    if (buyButton == nullptr) {
        return;
    }
    // Init may run again on the same row; without this, the earlier listener would fire as well.
    buyButton->RemoveAllClickListeners();
    buyButton->SetText(buyButtonText);
    engine::Handle<BeautySaloonBuyStepItem> self(this);
    const auto click = [self] {
        if (self && self->_onBuyClick) {
            self->_onBuyClick();
        }
    };
    if (needDoubleClick) {
        buyButton->SetOnDoubleClick(click);
    } else {
        buyButton->onClick().Subscribe([click](engine::Unit) { click(); });
    }
}

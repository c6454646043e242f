#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"

#include "Static/Items/Item.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemNameHint.h"

#include "engine/scene/GameObject.h"

#include <utility>

void OfferItemHints::ItemName(engine::GameObject& target, std::shared_ptr<Item> item, float offsetX, float offsetY)
{
    if (item == nullptr) {
        return;
    }
    HintBuilder::SetupOnMouseEnterOrDownHint<ItemNameHint>(
        target, [item = std::move(item)](ItemNameHint& hint) { hint.SetData(item); })
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetDisplayOffset(offsetX, offsetY)
        .SetDelayHide(true);
}

void OfferItemHints::HeaderText(engine::GameObject& target, std::shared_ptr<Item> item, float offsetX, float offsetY,
    std::optional<float> appearDelay)
{
    if (item == nullptr) {
        return;
    }
    HintBuilder::SetupOnMouseEnterOrDownHint<HeaderTextHint>(target,
        [item = std::move(item), appearDelay](HeaderTextHint& hint) {
            hint.SetData(HeaderTextHintData(item->Name(), item->GetDescNeedFor(), HINT_MAX_WIDTH));
            if (appearDelay) {
                hint.SetAppearDelay(*appearDelay);
            }
        })
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetDisplayOffset(offsetX, offsetY)
        .SetDelayAppear(appearDelay.has_value())
        .SetDelayHide(true);
}

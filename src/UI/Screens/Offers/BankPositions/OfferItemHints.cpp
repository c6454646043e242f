/*
 * Registers hints on offer elements through HintBuilder; the hint's content is supplied by a
 * callback that owns its data, so the caller needn't keep the item or texts alive. Name and header
 * hints for items follow the mouse, while the description and click bubbles are placed relative to
 * their target. The functions that take an item do nothing when it is null.
 */
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"

#include "Static/Items/Item.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HeaderTextHintBubble.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/Hints/ItemNameHint.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <utility>

namespace {

constexpr float HEADER_TEXT_OFFSET_Y = 30;

} // namespace

// The offsets shift the hint from the mouse position, and callers choose them to suit their
// layout.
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

// Without appearDelay the hint is set up with no delay. With one, the value has to be given to the
// hint and the delay switched on in the builder, which is why it is tested in two places.
void OfferItemHints::HeaderText(engine::GameObject& target, std::shared_ptr<Item> item, float offsetX, float offsetY,
    std::optional<float> appearDelay)
{
    if (item == nullptr) {
        return;
    }
    HintBuilder::SetupOnMouseEnterOrDownHint<HeaderTextHint>(target,
        [item = std::move(item), appearDelay](HeaderTextHint& hint) {
            // The name and description are read when the callback runs, not when the hint is
            // registered.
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

void OfferItemHints::ItemDescriptionAtCell(engine::RectTransform& cell, std::shared_ptr<Item> item)
{
    if (item == nullptr) {
        return;
    }
    HintBuilder::SetupOnMouseEnterOrDownHint<ItemDescriptionHintBubble>(
        cell.GetGameObject(), [item = std::move(item)](ItemDescriptionHintBubble& hint) { hint.SetData(item); })
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, 0)
        .SetStaticOffset(0, std::trunc(cell.Size().y * 0.5f));
}

void OfferItemHints::HeaderTextOnClick(engine::RectTransform& target, std::string header, std::string text)
{
    // The texts are packed into the data once, here, and the callback passes that same data to the
    // bubble whenever it runs.
    HintBuilder::SetupOnClick<HeaderTextHintBubble>(target.GetGameObject(),
        [data = HeaderTextHintBubbleData(std::move(header), std::move(text), HINT_MAX_WIDTH)](
            HeaderTextHintBubble& hint) { hint.SetData(data); },
        nullptr, "HeaderTextHintBubble")
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, 0)
        .SetStaticOffset(0, HEADER_TEXT_OFFSET_Y)
        .SetDelayAppear(false)
        .SetDelayHide(false);
}

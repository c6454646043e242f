/*
 * Fills the bubble from its record, capping the description's width but not the header's; without
 * a record it only turns transparent.
 */
#include "UI/Hints/HeaderTextHintBubble.h"

#include "UI/Hints/HintViews.h"

#include "engine/ui/Text.h"

void HeaderTextHintBubble::SetData(std::optional<HeaderTextHintBubbleData> data)
{
    MakeTransparent();
    if (!data) {
        return;
    }
    HintViews::SetShownText(header.Get(), data->HeaderText);
    HintViews::SetShownText(description.Get(), data->DescHint);
    HintViews::SetMaxWidth(description.Get(), static_cast<float>(data->HintWindowMaxWidth));
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

/*
 * Fills a hint with a header and a description, both capped at the same width; without a record it
 * only turns transparent.
 */
#include "UI/Hints/HeaderTextHint.h"

#include "UI/Hints/HintViews.h"

#include "engine/ui/Text.h"

void HeaderTextHint::SetData(std::optional<HeaderTextHintData> data)
{
    MakeTransparent();
    if (!data) {
        return;
    }
    HintViews::SetText(header.Get(), data->HeaderText);
    HintViews::SetShownText(description.Get(), data->DescHint);
    const auto maxWidth = static_cast<float>(data->HintWindowMaxWidth);
    HintViews::SetMaxWidth(header.Get(), maxWidth);
    HintViews::SetMaxWidth(description.Get(), maxWidth);
    // The record is moved only after its last read.
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

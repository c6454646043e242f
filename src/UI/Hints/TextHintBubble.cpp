/*
 * Makes the bubble transparent, fills both texts from a pair, stores the pair and rebuilds the
 * layout; a width limit is passed to each text separately.
 */
#include "UI/Hints/TextHintBubble.h"

#include "UI/Hints/HintViews.h"

#include "engine/ui/Text.h"

void TextHintBubble::SetData(std::pair<std::string, std::string> data)
{
    MakeTransparent();
    HintViews::SetText(title.Get(), data.first);
    HintViews::SetText(desc.Get(), data.second);
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

void TextHintBubble::SetMaxWidth(float value)
{
    HintViews::SetMaxWidth(title.Get(), value);
    HintViews::SetMaxWidth(desc.Get(), value);
}

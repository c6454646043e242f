/*
 * Makes the bubble transparent, fills the title and the text from a pair, then stores the pair and
 * rebuilds the layout.
 */
#include "UI/Hints/TextHintBtnBubble.h"

#include "UI/Hints/HintViews.h"

#include "engine/ui/Text.h"

void TextHintBtnBubble::SetData(std::pair<std::string, std::string> data)
{
    MakeTransparent();
    HintViews::SetText(title.Get(), data.first);
    HintViews::SetText(desc.Get(), data.second);
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

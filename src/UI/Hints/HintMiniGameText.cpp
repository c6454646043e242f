/*
 * Writes the text before the move hands it to the base.
 */
#include "UI/Hints/HintMiniGameText.h"

#include "engine/ui/Text.h"

void HintMiniGameText::SetData(std::string text)
{
    MakeTransparent();
    if (engine::Text* desc = descText.Get()) {
        desc->SetText(text);
    }
    HintGeneric::SetData(std::move(text));
}

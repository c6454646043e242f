/*
 * Makes the hint transparent, sets its text, stores the string and rebuilds the layout.
 */
#include "UI/Hints/TextRightHint.h"

#include "UI/Hints/HintViews.h"

#include "engine/ui/Text.h"

void TextRightHint::SetData(std::string data)
{
    MakeTransparent();
    HintViews::SetText(text.Get(), data);
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

/*
 * Shows one string and rebuilds the layout at once; an empty string only makes the hint
 * transparent and leaves the earlier text and data in place.
 */
#include "UI/Hints/TextHint.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

void TextHint::SetData(std::string data)
{
    if (data.empty()) {
        MakeTransparent();
        return;
    }
    if (text) {
        text->SetText(data);
    }
    // The string is moved away here, so the text has to be set first.
    HintGeneric::SetData(std::move(data));
    if (Rect() != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Rect());
    }
}

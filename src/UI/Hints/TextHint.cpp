#include "UI/Hints/TextHint.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

void TextHint::SetData(std::string data)
{
    if (data.empty()) {
        Group().SetAlpha(0.0f);
        return;
    }
    if (text) {
        text->SetText(data);
    }
    HintGeneric::SetData(std::move(data));
    if (Rect() != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Rect());
    }
}

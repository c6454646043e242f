#include "UI/Utils/TextLocalizator.h"

#include "Utils/Utils.h"

#include "engine/ui/Text.h"

void TextLocalizator::Start()
{
    if (auto* text = GetComponent<engine::Text>()) {
        text->SetText(Utils::Localize(text->GetText()));
    }
}

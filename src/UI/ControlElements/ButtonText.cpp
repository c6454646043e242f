/*
 * Reads and writes the label; a write also asks for a layout rebuild of the label's parent, when
 * that has a RectTransform, so that it can fit the new text.
 */
#include "UI/ControlElements/ButtonText.h"

#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

std::string ButtonText::Text() const
{
    return text ? text->GetText() : std::string();
}

void ButtonText::SetText(std::string value)
{
    if (!text) {
        return;
    }
    text->SetText(std::move(value));
    if (engine::GameObject* parent = text->GetGameObject().Parent()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&parent->GetTransform())) {
            Utils::ForceRebuildLayoutOnNextFrame(*rect);
        }
    }
}

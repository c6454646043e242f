#include "UI/Hints/HeaderTextHint.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

void HeaderTextHint::SetData(std::optional<HeaderTextHintData> data)
{
    MakeTransparent();
    if (!data) {
        return;
    }
    if (header) {
        header->SetText(data->HeaderText);
    }
    if (description) {
        description->GetGameObject().SetActive(!data->DescHint.empty());
        description->SetText(data->DescHint);
    }
    HintGeneric::SetData(std::move(data));
    if (Rect() != nullptr) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*Rect());
    }
}

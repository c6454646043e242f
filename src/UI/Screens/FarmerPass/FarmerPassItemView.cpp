#include "UI/Screens/FarmerPass/FarmerPassItemView.h"

#include "UI/ControlElements/BasicButton.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void FarmerPassItemView::Bind()
{
    engine::GameObject& root = GetGameObject();
    if (auto* button = Utils::GetChildComponentByName<engine::RectTransform>(root, "Btn")) {
        Btn = button->GetGameObject().GetComponent<BasicButton>();
        if (!Btn) {
            Btn = &button->GetGameObject().AddComponent<BasicButton>();
        }
    }
    ProgressBack = Utils::GetChildComponentByName<engine::RectTransform>(root, "ProgressBack");
}

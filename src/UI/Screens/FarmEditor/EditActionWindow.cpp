/*
 * Binds the template's nodes to the window's handles when it awakes, looking each one up by name.
 */
#include "UI/Screens/FarmEditor/EditActionWindow.h"

#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void EditActionWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    // The lookup returns components, so the node is reached through its RectTransform; without
    // such a child EndPoint stays as it was.
    if (auto* end = Utils::GetChildComponentByName<engine::RectTransform>(root, "EndPoint")) {
        EndPoint = &end->GetGameObject();
    }
    Ok = Utils::GetChildComponentByName<engine::Button>(root, "Ok");
    Name = Utils::GetChildComponentByName<engine::RectTransform>(root, "Name");
    Icon = Utils::GetChildComponentByName<engine::RectTransform>(root, "Icon");
    Title = Utils::GetChildComponentByName<engine::RectTransform>(root, "Title");
    Desc = Utils::GetChildComponentByName<engine::RectTransform>(root, "Desc");
}

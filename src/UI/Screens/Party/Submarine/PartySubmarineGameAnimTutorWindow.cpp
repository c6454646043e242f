#include "UI/Screens/Party/Submarine/PartySubmarineGameAnimTutorWindow.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

PartySubmarineGameAnimTutorWindow* PartySubmarineGameAnimTutorWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<PartySubmarineGameAnimTutorWindow>(false, nullptr, false);
}

void PartySubmarineGameAnimTutorWindow::OnAwake()
{
    auto* closeRect = Utils::GetChildComponentByName<engine::RectTransform>(GetGameObject(), "closeButton");
    if (closeRect == nullptr) {
        return;
    }
    engine::GameObject& close = closeRect->GetGameObject();
    auto* button = close.GetComponent<BasicButton>();
    button = button != nullptr ? button : &close.AddComponent<BasicButton>();
    _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { Close(); }));
}

void PartySubmarineGameAnimTutorWindow::OnDestroy()
{
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}

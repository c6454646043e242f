#include "UI/Screens/Pvp2/PvpAirshipWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorPVP.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::Handle<engine::RectTransform> PvpAirshipRectAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

} // namespace

PvpAirshipWindow* PvpAirshipWindow::Of()
{
    WindowsController* windows = Game::Windows();
    PvpAirshipWindow* window =
        windows != nullptr ? windows->ScreenChange<PvpAirshipWindow>(false, [](PvpAirshipWindow& made) { made.Setup(); }) : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[PvpAirshipWindow] The window did not open");
    }
    return window;
}

void PvpAirshipWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    ItemsOnAir = PvpAirshipRectAt(root, "ItemsOnAir");
    CapasityTitle = PvpAirshipRectAt(root, "CapasityTitle");
    SendBtn = WindowLayout::ButtonAt(root, "SendBtn");
    WindowLayout::AddCloser(*this);
}

void PvpAirshipWindow::Setup()
{
    // The tutorial checks for its page before the send action is added.
    if (TutorController* tutor = Game::Tutor()) {
        tutor->PvP().Check(nullptr, this);
    }
    if (ButtonText* send = SendBtn.Get()) {
        _sendClick.Dispose();
        _sendClick = send->onClick().Subscribe([this](engine::Unit) { Send(); });
    }
}

void PvpAirshipWindow::Send() { GameLogger::warning("[PvpAirshipWindow] Sending the airship is not available yet"); }

/*
 * Opens a notice whose texts are set as it wakes and whose go button closes all screens through
 * the windows controller. Of hands Init to the controller as the set-up step. OnAwake has to bind
 * buttonGo first, because Init returns without subscribing when that handle is empty. The click
 * subscription lives in _goClick until OnDestroy.
 */
#include "UI/Screens/StoryOffers/Meta2AcademyOpeningWindow.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

Meta2AcademyOpeningWindow* Meta2AcademyOpeningWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<Meta2AcademyOpeningWindow>(false, [](Meta2AcademyOpeningWindow& made) { made.Init(); }, false)
        : nullptr;
}

void Meta2AcademyOpeningWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    buttonGo = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "buttonGo"));
    // The notice says what the zoo's end gave: the academy opens.
    WindowLayout::SetText(WindowLayout::TextAt(root, "title"), Game::Localize("meta2_academy_opened"));
    WindowLayout::SetText(WindowLayout::TextAt(root, "text"), Game::Localize("meta2_academy_opened_text"));
    if (engine::GameObject* go = WindowLayout::Node(root, "buttonGo")) {
        WindowLayout::SetText(WindowLayout::TextAt(*go, "text"), Game::Localize("go_to"));
    }
    WindowLayout::AddCloser(*this);
}

void Meta2AcademyOpeningWindow::Init()
{
    BasicButton* go = buttonGo.Get();
    if (go == nullptr) {
        return;
    }
    // The earlier subscription and the button's other listeners go first, so a repeated Init still
    // leaves one reaction per click.
    _goClick.Dispose();
    go->onClick().Clear();
    _goClick = go->onClick().Subscribe([](const engine::Unit&) {
        // The handler captures nothing of the window, so closing this window along with the others
        // cannot leave it with a dead pointer.
        if (WindowsController* windows = Game::Windows()) {
            windows->CloseAllScreensPromise(CLOSE_TAG, false).Done();
        }
    });
}

void Meta2AcademyOpeningWindow::OnDestroy()
{
    _goClick.Dispose();
    AbstractWindow::OnDestroy();
}

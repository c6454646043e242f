/*
 * Opens the information window through a windows controller, fills in its texts on waking and then
 * loads the male character into the avatar node. The caller gets a promise tied to the window's
 * closing.
 */
#include "UI/Screens/Racing/RacingInfoScreen.h"

#include "Game.h"
#include "UI/Screens/CharacterWindow/CharacterLoader.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>

engine::Promise<void> RacingInfoScreen::Of() { return Of(Game::Windows()); }

engine::Promise<void> RacingInfoScreen::Of(WindowsController* windows)
{
    RacingInfoScreen* screen =
        windows != nullptr ? windows->ScreenChange<RacingInfoScreen>(false, [](RacingInfoScreen& made) { made.Init(); }, false) : nullptr;
    // A null controller and a screen that was not made end alike, in a rejected promise, so a
    // caller that chains on the closing must handle failure too.
    if (screen == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("RacingInfoScreen did not open")));
    }
    return screen->ClosePromise();
}

void RacingInfoScreen::OnAwake()
{
    // It stands at once over the tasks tab it explains.
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    WindowLayout::AddCloser(*this);
    Pers = engine::Handle<engine::GameObject>(WindowLayout::Node(root, "Pers"));
    WindowLayout::SetText(WindowLayout::TextAt(root, "title"), Utils::Localize("racing_info_title"));
    WindowLayout::SetText(WindowLayout::TextAt(root, "desc"), Utils::Localize("racing_info_desc"));
}

void RacingInfoScreen::Init()
{
    // OnAwake looks the node up; without it the window keeps its texts and shows no avatar, and a
    // failed load is dropped the same way.
    if (!Pers) {
        return;
    }
    // This engine's skeletons catch no taps, so the avatar needs no change once loaded.
    CharacterLoader::LoadMale(Pers.Get()).Catch([](const std::exception_ptr&) {});
}

void RacingInfoScreen::Close() { AbstractWindow::Close(); }

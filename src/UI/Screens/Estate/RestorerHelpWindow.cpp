#include "UI/Screens/Estate/RestorerHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

MapObjectEstatePostman* CurrentEstatePostman()
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr ? home->MapObjectEstatePostman.Get() : nullptr;
}

} // namespace

RestorerHelpWindow* RestorerHelpWindow::Of(AbstractWindow* openedFrom)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, openedFrom) : nullptr;
}

RestorerHelpWindow* RestorerHelpWindow::Of(WindowsController& windows, AbstractWindow* openedFrom)
{
    auto* window = windows.ScreenChange<RestorerHelpWindow>(false, nullptr, false);
    if (window != nullptr) {
        window->Init(openedFrom);
    }
    return window;
}

void RestorerHelpWindow::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    desc = WindowLayout::TextAt(root, "desc");
    btn = WindowLayout::IconButtonAt(root, "btn");
    WindowLayout::AddCloser(*this);
}

void RestorerHelpWindow::Init(AbstractWindow* openedFrom)
{
    _openedFrom = openedFrom;
    WindowLayout::SetText(desc, Utils::Localize("restorer_help_window_desc"));
    if (ButtonTextIcon* button = btn.Get()) {
        const bool toPostman = CurrentEstatePostman() != nullptr;
        button->GetGameObject().SetActive(toPostman);
        if (toPostman) {
            button->SetText(Utils::Localize("go_to"));
            button->onClick().Clear();
            engine::Handle<RestorerHelpWindow> self(this);
            button->onClick().Subscribe([self](engine::Unit) {
                if (self) {
                    self->GoToPostman();
                }
            });
        }
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void RestorerHelpWindow::GoToPostman()
{
    if (MapObjectEstatePostman* postman = CurrentEstatePostman()) {
        postman->GetFocused(0.3f).Done([] {}, [](const std::exception_ptr&) {});
    }
    if (AbstractWindow* from = _openedFrom.Get()) {
        from->Close();
    }
    Close();
}

void RestorerHelpWindow::Close()
{
    AbstractWindow::Close();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookClose();
    }
}

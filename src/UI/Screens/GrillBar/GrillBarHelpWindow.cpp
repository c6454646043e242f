/*
 * Opens a help window with a single localized text and plays a book sound on opening and closing.
 * Of picks the controller and opens the window, with Init as its setup step. OnAwake finds the
 * label and wires closing, and OnDestroy releases that wiring.
 */
#include "UI/Screens/GrillBar/GrillBarHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

GrillBarHelpWindow* GrillBarHelpWindow::Of(AbstractWindow* openedFrom)
{
    // The controller of the window it is opened from, as a test may run its own.
    WindowsController* windows = openedFrom != nullptr && openedFrom->Controller ? openedFrom->Controller.Get() : Game::Windows();
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<GrillBarHelpWindow>(false, [](GrillBarHelpWindow& window) { window.Init(); }, false);
}

void GrillBarHelpWindow::OnAwake()
{
    ScaleOnAppear = false;
    desc = TrainLayout::Text(GetGameObject(), "desc");
    // The close wiring is collected in _subscriptions, which OnDestroy disposes.
    TrainLayout::WireClose(*this, _subscriptions);
}

// A missing label or sound manager is skipped, so the window opens without it.
void GrillBarHelpWindow::Init()
{
    if (engine::Text* shown = desc.Get()) {
        shown->SetText(Utils::Localize("grillbar_help_window_desc"));
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void GrillBarHelpWindow::Close()
{
    AbstractWindow::Close();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookClose();
    }
}

void GrillBarHelpWindow::OnDestroy()
{
    // Own subscriptions end before the base class tears the window down.
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}

#include "UI/Screens/Story/StoryNotAvailableDialogWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Story/StoryEndDialogWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::Promise<void> StoryNotAvailableDialogWindow::Of()
{
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr ? windows->ScreenChange<StoryNotAvailableDialogWindow>(
                                            false, [](StoryNotAvailableDialogWindow& opened) { opened.Init(); }, false)
                                      : nullptr;
    // A window that did not open has no close to wait for, so a finished promise lets the caller's
    // next step run at once.
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void StoryNotAvailableDialogWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    tapToContinue = WindowLayout::TextAt(root, "tapToContinue");
    titleAlterIsland = WindowLayout::TextAt(root, "titleAlterIsland");
    persImage = WindowLayout::ImageAt(root, "persImage");
    WindowLayout::AddCloser(*this);
}

void StoryNotAvailableDialogWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundProhibited();
    }
}

void StoryNotAvailableDialogWindow::Init()
{
    persIcon = StoryEndDialogWindow::PlayerPersIcon();
    Draw();
}

void StoryNotAvailableDialogWindow::Draw()
{
    // A template without this node still gets its texts; the picture alone is skipped.
    if (persImage) {
        IconPlacer::LoadOrStandIn(persImage.Get(), persIcon, StoryEndDialogWindow::PersStandIn(persIcon)).Done();
    }
    WindowLayout::SetText(titleAlterIsland, Game::Localize("unlock_from_island"));
    WindowLayout::SetText(tapToContinue, Game::Localize("tutor_tap_to_continue"));
}

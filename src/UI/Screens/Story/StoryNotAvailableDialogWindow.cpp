#include "UI/Screens/Story/StoryNotAvailableDialogWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Story/StoryEndDialogWindow.h"
#include "UI/Screens/Zoo/ZooWindowLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::Promise<void> StoryNotAvailableDialogWindow::Of()
{
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr ? windows->ScreenChange<StoryNotAvailableDialogWindow>(
                                            false, [](StoryNotAvailableDialogWindow& opened) { opened.Init(); }, false)
                                      : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void StoryNotAvailableDialogWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    tapToContinue = ZooWindowLayout::TextAt(root, "tapToContinue");
    titleAlterIsland = ZooWindowLayout::TextAt(root, "titleAlterIsland");
    persImage = ZooWindowLayout::ImageAt(root, "persImage");
    ZooWindowLayout::AddCloser(*this);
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
    if (persImage) {
        IconPlacer::LoadFromAssets(persImage.Get(), persIcon).Done();
    }
    ZooWindowLayout::SetText(titleAlterIsland, Game::Localize("unlock_from_island"));
    ZooWindowLayout::SetText(tapToContinue, Game::Localize("tutor_tap_to_continue"));
}

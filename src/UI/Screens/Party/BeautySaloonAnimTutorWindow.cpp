/*
 * Shows the salon tutorial and stores the player's wish not to see it again. Callers ask NeedTutor
 * first and open the window with Of, which runs Init on it; OnAwake finds the layout parts that
 * Init fills. Toggle only changes the tick in memory, and the setting is written when Close goes
 * through.
 */
#include "UI/Screens/Party/BeautySaloonAnimTutorWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Community/CommunityColorSelector.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

BeautySaloonAnimTutorWindow* BeautySaloonAnimTutorWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<BeautySaloonAnimTutorWindow>(
                                  false, [](BeautySaloonAnimTutorWindow& window) { window.Init(); }, false);
}

bool BeautySaloonAnimTutorWindow::NeedTutor()
{
    // Without a user or settings the answer is false, so the tutorial is not offered when its
    // state cannot be read.
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->GetInt(TUTOR_KEY) == 0;
}

void BeautySaloonAnimTutorWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    checker = CommunityColorSelector::On(WindowLayout::Node(root, "checker"));
    // The swatch's own mark would be the node itself, which shares its name.
    if (checker != nullptr) {
        checker->checker = WindowLayout::Node(checker->GetGameObject(), "mark");
    }
    checkText = WindowLayout::TextAt(root, "checkText");
    playButton = WindowLayout::ButtonAt(root, "playButton");
}

void BeautySaloonAnimTutorWindow::Init()
{
    WindowLayout::SetText(title, Utils::Localize("boutique"));
    WindowLayout::SetText(checkText, Utils::Localize("no_show_again_text"));
    // Told in words while the tutorial's animation has no art.
    WindowLayout::SetText(WindowLayout::TextAt(GetGameObject(), "animationText"), Utils::Localize("beauty_saloon_tutor_text"));
    if (playButton != nullptr) {
        playButton->SetText(Utils::Localize("play"));
        // The handlers capture a bare this, so _clicks has to be cleared in OnDestroy.
        _clicks.Add(playButton->onClick().Subscribe([this](engine::Unit) { Close(); }));
    }
    if (checker != nullptr && checker->button) {
        checker->SetSelected(false);
        _clicks.Add(checker->button->onClick().Subscribe([this](engine::Unit) { Toggle(); }));
    }
}

void BeautySaloonAnimTutorWindow::Close()
{
    // A refused close must leave before the setting is written.
    if (!CanClose.Value()) {
        return;
    }
    // Only a ticked box writes, and it writes 1; closing unticked leaves the setting as it was, so
    // NeedTutor keeps its answer.
    if (_isChecked && Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->Set(TUTOR_KEY, 1, true);
    }
    AbstractWindow::Close();
}

void BeautySaloonAnimTutorWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("prohibited");
    }
}

void BeautySaloonAnimTutorWindow::OnDestroy()
{
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}

void BeautySaloonAnimTutorWindow::Toggle()
{
    // Starts at false, so one click ticks the box and a second clears it again.
    _isChecked = !_isChecked;
    if (checker != nullptr) {
        checker->SetSelected(_isChecked);
    }
}

/*
 * Asks the player which of two farms to keep and reports the answer through three callbacks. Of
 * opens the window and hands the callbacks to Init, which fills one panel per farm and gives each
 * panel its own click handler. The device's farm is taken at once, while the account's farm goes
 * through ShowWarning first. Both paths set _userSelected before closing, and Close reads that
 * flag to tell a choice from a cancel.
 */
#include "UI/Screens/ChooseFarmWindow.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/Operations/Api/Login/GetSNUserInfoOperation.h"
#include "Static/GameLevels/GameLevel.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/ChooseFarmInfoScreen.h"
#include "UI/Screens/ChooseFarmSessionPanel.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace {

// Puts a new panel component on the named node at each call, so it belongs in OnAwake and not in
// code that repeats. A layout without the node gives null, and Init then skips that farm.
ChooseFarmSessionPanel* ChooseFarmPanelAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node == nullptr ? nullptr : &node->AddComponent<ChooseFarmSessionPanel>();
}

} // namespace

ChooseFarmWindow* ChooseFarmWindow::Of(const GetSNUserInfoResponse& socialUser, std::function<void()> onChooseFbFarm,
    std::function<void()> onChooseLocal, std::function<void()> onCancel)
{
    GameLogger::info("[ChooseFarmWindow] farm " + socialUser.uid + " of level " + std::to_string(socialUser.level));
    // The null returned here does not mean the device's farm was kept: Answerer holds all three
    // callbacks and decides which one runs.
    if (Answerer) {
        Answerer(socialUser, {std::move(onChooseFbFarm), std::move(onChooseLocal), std::move(onCancel)});
        return nullptr;
    }
    WindowsController* windows = Game::Windows();
    ChooseFarmWindow* window = windows == nullptr ? nullptr
                                                  : windows->ScreenChange<ChooseFarmWindow>(true, [&](ChooseFarmWindow& opened) {
                                                        // Captured by reference and passed on as copies,
                                                        // because onChooseLocal must still be callable below
                                                        // when no window opens.
                                                        opened.Init(socialUser, onChooseFbFarm, onChooseLocal, onCancel);
                                                    });
    // No window to ask with: the device's farm stays.
    if (window == nullptr && onChooseLocal) {
        onChooseLocal();
    }
    return window;
}

void ChooseFarmWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _title = WindowLayout::TextAt(root, "title");
    _helpBtn = WindowLayout::ButtonAt(root, "helpBtn");
    _backgroundImage = WindowLayout::ImageAt(root, "backgroundImage");
    _currentSessionPanel = ChooseFarmPanelAt(root, "currentSessionPanel");
    _fbSessionPanel = ChooseFarmPanelAt(root, "fbSessionPanel");
}

void ChooseFarmWindow::Init(const GetSNUserInfoResponse& socialUser, std::function<void()> onChooseFbFarm,
    std::function<void()> onChooseLocal, std::function<void()> onCancel)
{
    _onCancel = std::move(onCancel);
    WindowLayout::SetText(_title, Utils::Localize("choose_farm_title"));
    if (engine::Image* background = _backgroundImage.Get()) {
        IconPlacer::LoadFromAssets(background, "img/img_choose_farm", false).Done();
    }
    if (_helpBtn != nullptr) {
        _helpBtn->onClick().Subscribe([](const engine::Unit&) { ChooseFarmInfoScreen::Of(); });
    }
    // The click handlers outlive this call, so they reach the window through a handle and find
    // null once it is gone.
    engine::Handle<ChooseFarmWindow> self(this);
    if (ChooseFarmSessionPanel* device = _currentSessionPanel.Get()) {
        const UserData* user = Game::User.get();
        device->Init(Utils::Localize("ch_title_0"), Utils::Localize("ch_desc_0"), user != nullptr ? user->Name() : "",
            user != nullptr ? user->AvatarURL : "", user != nullptr && user->Level != nullptr ? user->Level->Id : 0,
            [self, onChooseLocal = std::move(onChooseLocal)] {
                if (ChooseFarmWindow* window = self.Get()) {
                    // Set before Close, which would otherwise report a cancel for a farm that was
                    // just chosen.
                    window->_userSelected = true;
                    window->Close();
                }
                if (onChooseLocal) {
                    onChooseLocal();
                }
            });
    }
    if (ChooseFarmSessionPanel* account = _fbSessionPanel.Get()) {
        // A farm seen "later" than this clock reads as just now.
        const std::int64_t elapsed = std::max<std::int64_t>(0, GameTime::Now() - socialUser.rt);
        // With the clock at 1000 and rt at 400 the text shows 600; with rt at 1030 the difference
        // of -30 becomes 0.
        account->Init(Utils::Localize("ch_title_1"),
            Utils::Localize("ch_desc_1") + TextFormatting::GetCharNumericTime(elapsed, false), socialUser.fn,
            socialUser.avatar, socialUser.level, [self, onChooseFbFarm = std::move(onChooseFbFarm)] {
                if (ChooseFarmWindow* window = self.Get()) {
                    // Passes a copy of the callback, since after a "no" the same button can be
                    // pressed again and must still have it.
                    window->ShowWarning(onChooseFbFarm);
                }
            });
    }
}

void ChooseFarmWindow::ShowWarning(std::function<void()> onChooseFbFarm)
{
    InfoScreen* confirm = InfoScreen::Of("attention", "change_farm_desc", true, false, true);
    if (confirm == nullptr) {
        return;
    }
    // The box closes itself on either button; "no" leaves the comparison open.
    engine::Handle<ChooseFarmWindow> self(this);
    confirm->AddButton(ButtonPrefab::RedSquareButtonWithText, Utils::Localize("yes"),
        [self, onChooseFbFarm = std::move(onChooseFbFarm)] {
            // The flag goes first, so that a close made inside the callback is not taken for a
            // cancel. The handle is read again afterwards because the callback may have removed
            // the window.
            if (ChooseFarmWindow* window = self.Get()) {
                window->_userSelected = true;
            }
            if (onChooseFbFarm) {
                onChooseFbFarm();
            }
            if (ChooseFarmWindow* window = self.Get()) {
                window->Close();
            }
        });
    confirm->AddButton(ButtonPrefab::GreenSquareButtonWithText, Utils::Localize("no"));
    confirm->FinishAddingButtons();
}

void ChooseFarmWindow::Close()
{
    // The cancel is reported before the base class closes the window, and not for one that is
    // closed already. The callback leaves the member before it runs, so a Close called from inside
    // it does not report twice.
    if (!_userSelected && !WasClose() && _onCancel) {
        // Once only: a second close finds it gone.
        std::function<void()> cancel = std::move(_onCancel);
        _onCancel = nullptr;
        cancel();
    }
    AbstractWindow::Close();
}

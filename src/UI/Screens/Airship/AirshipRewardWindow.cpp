/*
 * Opens one reward window at a time, fills it from the airship offer's current player and turns
 * its closing into the taking of the prize. The static _wasOpened flag guards the opening: Of
 * raises it, and it drops when the open fails, when the prize flow ends or when the window is
 * destroyed before that flow began. The button only calls Close, so every way of closing through
 * Close takes the same path.
 */
#include "UI/Screens/Airship/AirshipRewardWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/Airship/UserAirshipPlayer.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace {

// The colour of the place's cup while it has no art.
constexpr std::string_view CUP_KIND = "airship_cup";

} // namespace

void AirshipRewardWindow::Of()
{
    if (WindowsController* windows = Game::Windows()) {
        Of(*windows);
    } else {
        GameLogger::warning("[AirshipRewardWindow] The window did not open");
    }
}

void AirshipRewardWindow::Of(WindowsController& windows)
{
    if (_wasOpened) {
        return;
    }
    // Raised before the screen change, so a request that comes in during it is turned away.
    _wasOpened = true;
    AirshipRewardWindow* window = windows.ScreenChange<AirshipRewardWindow>(false, [](AirshipRewardWindow& made) { made.Init(); }, true);
    if (window == nullptr) {
        // A refused open must not keep every later reward window away.
        _wasOpened = false;
        GameLogger::warning("[AirshipRewardWindow] The window did not open");
    }
}

// Place 1 gives "frame_gold" and place 3 "frame_bronze"; 0, negative places and 4 upwards get the
// plain "frame".
std::string AirshipRewardWindow::FramePath(int place)
{
    if (place < 1 || place > static_cast<int>(FRAMES.size())) {
        return std::string(AirshipWindow::IMG_PATH) + "frame";
    }
    return std::string(AirshipWindow::IMG_PATH) + "frame_" + FRAMES[place - 1];
}

void AirshipRewardWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _backImage = WindowLayout::ImageAt(root, "_backImage");
    _avatarImage = WindowLayout::ImageAt(root, "_avatarImage");
    _avatarFrame = WindowLayout::ImageAt(root, "_avatarFrame");
    _cupImage = WindowLayout::ImageAt(root, "_cupImage");
    _chestImage = WindowLayout::ImageAt(root, "_chestImage");
    _title = WindowLayout::TextAt(root, "_title");
    _name = WindowLayout::TextAt(root, "_name");
    _desc = WindowLayout::TextAt(root, "_desc");
    _getButton = WindowLayout::ButtonAt(root, "_getButton");
}

// Null when the airship or its offer is missing, so callers must test the result.
std::shared_ptr<UserAirshipPlayer> AirshipRewardWindow::Player() const
{
    return _airship != nullptr && _airship->Offer != nullptr ? _airship->Offer->CurrentPlayer() : nullptr;
}

void AirshipRewardWindow::Init()
{
    if (_backImage) {
        IconPlacer::LoadFromAssets(_backImage.Get(), BACK_IMAGE).Done();
    }
    // Borrowed from the user data, which owns it; null makes Close skip the prize.
    _airship = Game::User != nullptr ? Game::User->Airship.get() : nullptr;
    WindowLayout::SetText(_title, Utils::Localize("pvp_win_title"));
    const std::shared_ptr<UserAirshipPlayer> player = Player();
    const UserData* user = player != nullptr ? player->User.get() : nullptr;
    if (engine::Image* avatar = _avatarImage.Get(); avatar != nullptr && user != nullptr && !user->AvatarURL.empty()) {
        // The sprite from before the load is kept and put back if the load ends with none. The
        // handle covers an image destroyed in the meantime.
        const std::optional<engine::Sprite> fallback = avatar->GetSprite();
        engine::Handle<engine::Image> handle(avatar);
        IconPlacer::LoadTexture(avatar, user->AvatarURL, nullptr, true).Then([handle, fallback] {
            if (engine::Image* image = handle.Get(); image != nullptr && !image->GetSprite()) {
                image->SetSprite(fallback);
            }
        });
    }
    WindowLayout::SetText(_name, user != nullptr ? user->Name() : std::string());
    // A repeated Init must not leave two listeners on the button.
    _click.Dispose();
    if (ButtonText* get = _getButton.Get()) {
        engine::Handle<AirshipRewardWindow> self(this);
        _click = get->onClick().Subscribe([self](const engine::Unit&) {
            if (AirshipRewardWindow* window = self.Get()) {
                window->Close();
            }
        });
    }
    // No player counts as place 0, which gets the plain frame, the "ok" caption and no cup or
    // chest, just as place 4 does.
    const int place = player != nullptr ? player->Place() : 0;
    if (_avatarFrame) {
        IconPlacer::LoadFromAssets(_avatarFrame.Get(), FramePath(place)).Done();
    }
    const bool prize = place >= 1 && place <= 3;
    WindowLayout::SetText(_desc, Utils::Localize(prize ? "pvp_taken_place" : "pvp_taken_place1", {std::to_string(place)}));
    if (ButtonText* get = _getButton.Get()) {
        get->SetText(Utils::Localize(prize ? "take_it" : "ok"));
    }
    WindowLayout::SetActive(_cupImage ? &_cupImage->GetGameObject() : nullptr, prize);
    WindowLayout::SetActive(_chestImage ? &_chestImage->GetGameObject() : nullptr, prize);
    if (prize && _cupImage) {
        const std::string cup = "cup_" + std::to_string(place);
        IconPlacer::LoadOrStandIn(_cupImage.Get(), std::string(AirshipWindow::IMG_PATH) + cup,
            IconStandIn::PortraitOf(CUP_KIND, Utils::Localize("airship_top_" + std::to_string(place)), cup))
            .Done();
    }
}

// The first call starts the prize flow and leaves the window up; later calls return at once, so
// the prize is requested once per window.
void AirshipRewardWindow::Close()
{
    if (_waitingForPrize) {
        return;
    }
    _waitingForPrize = true;
    // With no airship there is no prize to ask for, so the window closes straight away.
    if (_airship == nullptr) {
        _wasOpened = false;
        AbstractWindow::Close();
        return;
    }
    // The window may be destroyed while the prize is on its way, so the last step reaches it
    // through a handle.
    engine::Handle<AirshipRewardWindow> self(this);
    _airship->GetPrize(nullptr)
        .Then([](const std::vector<ItemCount>& items) {
            return YouGotItemsWindow::Of(items, YouGotItemsWindow::TYPE_REWARD, nullptr, nullptr, nullptr, std::nullopt, true, true);
        })
        .Then([self] {
            // The flag is static, so it is lowered even when the window has gone.
            _wasOpened = false;
            if (AirshipRewardWindow* window = self.Get()) {
                // The base Close is called directly, as this class's own would return at the
                // _waitingForPrize test.
                window->AbstractWindow::Close();
            }
        });
}

void AirshipRewardWindow::OnDestroy()
{
    // Gone without its prize flow (closed with all the others): a later request may open again.
    if (!_waitingForPrize) {
        // Once the prize flow is running the flag stays up here, and the last step of Close lowers
        // it.
        _wasOpened = false;
    }
    AbstractWindow::OnDestroy();
}

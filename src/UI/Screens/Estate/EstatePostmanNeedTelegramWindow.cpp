/*
 * Shows how many telegrams the player owns against the number needed, and leads to the postman who
 * brings them. Init fills the view from the static data and the user's items, and wires the button
 * to GoToPostman. That closes the window and then focuses the postman, at once on a farm map or
 * after a trip to the farm elsewhere. The focusing step is static and looks everything up afresh,
 * because by then neither the window nor the old map can be relied on.
 */
#include "UI/Screens/Estate/EstatePostmanNeedTelegramWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <exception>
#include <string>
#include <string_view>

namespace {

// Telegrams are counted on the home farm.
constexpr int TELEGRAM_AREA = 1;
// The postman's portrait without art: his tile with his name.
constexpr std::string_view POSTMAN_KIND = "character";
constexpr const char* POSTMAN_NAME_KEY = "pers_postman_estate";

} // namespace

EstatePostmanNeedTelegramWindow* EstatePostmanNeedTelegramWindow::Of(int needTelegrams) { return Of(nullptr, needTelegrams); }

// A null controller means the game's own one, which may be null too.
EstatePostmanNeedTelegramWindow* EstatePostmanNeedTelegramWindow::Of(WindowsController* windows, int needTelegrams)
{
    windows = windows != nullptr ? windows : Game::Windows();
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<EstatePostmanNeedTelegramWindow>(
                                  false, [needTelegrams](EstatePostmanNeedTelegramWindow& window) { window.Init(needTelegrams); },
                                  true);
}

void EstatePostmanNeedTelegramWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _titleText = WindowLayout::TextAt(root, "_titleText");
    _descText = WindowLayout::TextAt(root, "_descText");
    _postmanPortraitImage = WindowLayout::ImageAt(root, "_postmanPortraitImage");
    _bgImage = WindowLayout::ImageAt(root, "_bgImage");
    if (engine::GameObject* node = WindowLayout::Node(root, "_needTelegramsItemCount")) {
        // The view may be absent from the node, so it is added on demand, and its icon and count
        // are bound here by name from the node's children.
        auto* view = node->GetComponent<ItemCountView>();
        _needTelegramsItemCount = view != nullptr ? view : &node->AddComponent<ItemCountView>();
        _needTelegramsItemCount->icon = WindowLayout::ImageAt(*node, "icon");
        _needTelegramsItemCount->count = WindowLayout::TextAt(*node, "count");
        // Owned against needed: a bare count would not say how many are missing.
        _needTelegramsItemCount->CountStyle = ItemCountStyle::SLASH;
    }
    _goToPostmanButton = WindowLayout::ButtonAt(root, "_goToPostmanButton");
    WindowLayout::AddCloser(*this);
}

// Relies on the handles that OnAwake has bound. Each part is filled only if its node was found, so
// a layout without one still shows the rest.
void EstatePostmanNeedTelegramWindow::Init(int needTelegrams)
{
    WindowLayout::SetText(_titleText, Utils::Localize("estate_postman_need_telegram_title"));
    WindowLayout::SetText(_descText, Utils::Localize("estate_postman_need_telegram_desc"));
    if (engine::Image* portrait = _postmanPortraitImage.Get()) {
        IconPlacer::LoadOrStandIn(portrait, ESTATE_POSTMAN_PORTRAIT_PATH,
            IconStandIn::PortraitOf(POSTMAN_KIND, Utils::Localize(POSTMAN_NAME_KEY), ESTATE_POSTMAN_PORTRAIT_PATH))
            .Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
    if (engine::Image* background = _bgImage.Get()) {
        IconPlacer::LoadFromAssets(background, BG_IMAGE).Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
    // Without static data there is no telegram item, and the counter is left as the layout has it.
    const auto telegram = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->EstateTelegram() : nullptr;
    if (ItemCountView* view = _needTelegramsItemCount.Get(); view != nullptr && telegram != nullptr) {
        // With no user loaded the owned count is 0, so the counter still shows the full need.
        const int owned = Game::User != nullptr && Game::User->Items != nullptr
            ? Game::User->Items->GetCountFromAreaAndMain(telegram->Id, false, TELEGRAM_AREA)
            : 0;
        view->SetItem(telegram).Done([](auto&&) {}, [](const std::exception_ptr&) {});
        // The first count is what the player has, the second what is asked for: owning 2 with 5
        // needed passes 2 here and 5 below. Swapping them would turn the message round.
        view->SetCount(owned);
        view->SetCount2(needTelegrams);
    }
    if (_goToPostmanButton != nullptr) {
        _goToPostmanButton->SetText(Utils::Localize("go_to"));
        // Old listeners go first; otherwise a second Init would make one tap run GoToPostman
        // twice.
        _goToPostmanButton->RemoveAllClickListeners();
        engine::Handle<EstatePostmanNeedTelegramWindow> self(this);
        _goToPostmanButton->onClick().Subscribe([self](engine::Unit) {
            if (self) {
                self->GoToPostman();
            }
        });
    }
}

void EstatePostmanNeedTelegramWindow::GoToPostman()
{
    // Closed before the map is looked at, so the window goes away whichever branch follows,
    // including those that find no map or no game.
    Close();
    const MapBase* map = Game::Map();
    if (map != nullptr && map->IsFarm()) {
        FocusPostman();
        return;
    }
    Game* game = Game::Instance();
    if (game == nullptr) {
        return;
    }
    // A trip that cannot start leaves the player where he is; the window is closed already.
    try {
        // A trip can fail in two ways: a rejected promise, which is ignored, or an exception
        // thrown by the call itself, which is caught and logged below. FocusPostman runs only
        // after the trip has succeeded, when the current map can be the home one.
        game->GoToUserFarm().Done([] { FocusPostman(); }, [](const std::exception_ptr&) {});
    } catch (const std::exception& error) {
        GameLogger::warning(std::string("[EstatePostmanNeedTelegramWindow] No trip to the farm: ") + error.what());
    }
}

void EstatePostmanNeedTelegramWindow::FocusPostman()
{
    // The cast gives null for a missing map and for one that is not MapHome, so both end quietly
    // at the check below.
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    MapObjectEstatePostman* postman = home != nullptr ? home->MapObjectEstatePostman.Get() : nullptr;
    if (postman == nullptr) {
        return;
    }
    // The map object may disappear while the camera moves, so the tap goes through a handle and is
    // dropped if he is gone.
    engine::Handle<MapObjectEstatePostman> target(postman);
    postman->GetFocused(FOCUS_TIME).Done(
        [target] {
            if (MapObjectEstatePostman* focused = target.Get()) {
                focused->OnClick();
            }
        },
        [](const std::exception_ptr&) {});
}

void EstatePostmanNeedTelegramWindow::OnShowPlaySound()
{
    // Plays the prohibited sound on showing, as the window reports something the player lacks.
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

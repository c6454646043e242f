/*
 * Opens the newspaper screen, fills its columns, and routes a tap on an entry towards a community.
 * Opening goes through Of, which hands the controller a step that first refreshes the newspaper
 * data and then calls Init. OnAwake has to find the template nodes before that, because Init and
 * OnStart work through the handles it sets. The auction column can ask the whole window to close
 * through a subscription made in OnStart. GoToCommunity is static and uses no window state, so it
 * works from the game's current map and current screen.
 */
#include "UI/Screens/Newspaper/NewspaperWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapHome.h"
#include "Map/MapObjectBuildAlarms.h"
#include "Map/MapObjects/MapObjectCommunity.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "Static/Settings.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/NeedBuy/NeedBuyWindow.h"
#include "UI/Screens/NeedLevel/NeedLevelWindow.h"
#include "UI/Screens/Newspaper/NewspaperAuction.h"
#include "UI/Screens/Newspaper/NewspaperCmmunityLeader.h"
#include "UI/Screens/Newspaper/NewspaperNews.h"
#include "UI/Screens/Newspaper/NewspaperUserLeader.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/UserMapObject.h"
#include "User/Newspaper/UserNewspaper.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <ctime>

namespace {

constexpr float CAMERA_MOVE_TIME = 0.5f;

// Today's date on the device, in the short date form.
std::string Today()
{
    // The broken-down time is written into a local buffer, so no shared static result of the C
    // library is involved. The fields follow the device's time zone, so the date turns over at
    // local midnight.
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return NewspaperNews::ShortDate(parts);
}

// Returns the first community object in the map's own order, found by its runtime type, or null
// when the map holds none. The pointer is borrowed from the map.
MapObjectCommunity* CommunityBuilding(const MapBase& map)
{
    for (MapObject* object : map.MapObjects()) {
        if (auto* found = dynamic_cast<MapObjectCommunity*>(object)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Without a window controller the promise still resolves, with null, so callers must test the
// window rather than wait for a rejection.
engine::Promise<NewspaperWindow*> NewspaperWindow::Of(const std::shared_ptr<UserNewspaper>& userNewspaper)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        GameLogger::warning("[NewspaperWindow] The window did not open");
        return engine::Promise<NewspaperWindow*>::Resolved(nullptr);
    }
    return Of(*windows, userNewspaper);
}

engine::Promise<NewspaperWindow*> NewspaperWindow::Of(WindowsController& windows, const std::shared_ptr<UserNewspaper>& userNewspaper)
{
    // Checked before the lambda below is made, since that lambda calls UpdateNewspaper on the
    // pointer without testing it again.
    if (userNewspaper == nullptr) {
        return engine::Promise<NewspaperWindow*>::Resolved(nullptr);
    }
    // The window waits, hidden behind the loader, for the fresh newspaper.
    return windows.ScreenChangeAsync<NewspaperWindow>(
        false,
        [userNewspaper](NewspaperWindow& window) {
            // The request can outlast the window, so the continuation holds a handle instead of
            // the reference. If the window is gone when the answer comes, Init is skipped.
            engine::Handle<NewspaperWindow> self(&window);
            return userNewspaper->UpdateNewspaper().Then([self] {
                if (NewspaperWindow* made = self.Get()) {
                    made->Init();
                }
            });
        },
        true, true);
}

void NewspaperWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    header = WindowLayout::TextAt(root, "header");
    brand = WindowLayout::TextAt(root, "brand");
    date = WindowLayout::TextAt(root, "date");
    // Each column is attached to its own node, and On gives null for the player column when that
    // node is absent. This is why Init and OnStart test the column handles before using them.
    news = NewspaperNews::On(WindowLayout::Node(root, "news"));
    communityLeader = NewspaperCmmunityLeader::On(WindowLayout::Node(root, "communityLeader"));
    userLeader = NewspaperUserLeader::On(WindowLayout::Node(root, "userLeader"));
    auction = NewspaperAuction::On(WindowLayout::Node(root, "auction"));
    _nativeAd = WindowLayout::Node(root, "_nativeAd");
    WindowLayout::AddCloser(*this);
}

void NewspaperWindow::OnStart()
{
    AbstractWindow::OnStart();
    if (NewspaperAuction* column = auction.Get()) {
        // The column's signal reaches the window through a handle, so a late signal finds null
        // instead of a destroyed window. The subscription is kept in _closeNewspaper, which the
        // destructor disposes.
        engine::Handle<NewspaperWindow> self(this);
        _closeNewspaper = column->closeNewspaper.Subscribe([self] {
            if (NewspaperWindow* window = self.Get()) {
                window->Close();
            }
        });
    }
}

// Runs once the refreshed newspaper has arrived. The data comes from the current game user, not
// from the pointer that was given to Of. The title and brand need no data and are set first;
// without a user or a newspaper the method stops there, and neither the date, the columns nor the
// advert place is touched.
void NewspaperWindow::Init()
{
    userNewspaper = Game::User != nullptr ? Game::User->Newspaper : nullptr;
    WindowLayout::SetText(header, Utils::Localize("newspaper_window_title"));
    WindowLayout::SetText(brand, Utils::Localize("newspaper_window_brand"));
    if (userNewspaper == nullptr) {
        return;
    }
    WindowLayout::SetText(date, Utils::Localize("newspaper_window_date") + Today());
    if (NewspaperNews* column = news.Get()) {
        column->Init(*userNewspaper);
    }
    if (NewspaperCmmunityLeader* column = communityLeader.Get()) {
        column->Init(*this);
    }
    if (NewspaperUserLeader* column = userLeader.Get()) {
        column->Init(*this);
    }
    if (NewspaperAuction* column = auction.Get()) {
        column->Init();
    }
    // Comes last, after the columns are filled, and can also be called on its own because it
    // depends only on the advertising state and the node.
    UpdateNativeAd();
}

// Shows the advert place only when a native banner for the newspaper is available, and otherwise
// hides the node so that no empty frame is left. AdMob is told of the show before the view is
// filled from its shared NativeAd.
void NewspaperWindow::UpdateNativeAd()
{
    AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts == nullptr || !adverts->IsNativeBannerAvailable(UserAdType::AD_NATIVE_BANNER_NEWSPAPER)) {
        WindowLayout::SetActive(_nativeAd.Get(), false);
        return;
    }
    if (AdmobAdvertising* admob = adverts->GetAdMob()) {
        admob->OnNativeAdShow(UserAdType::AD_NATIVE_BANNER_NEWSPAPER);
    }
    engine::GameObject* place = _nativeAd.Get();
    WindowLayout::SetActive(place, true);
    if (place != nullptr) {
        NativeAdView::Of(*place).Init(NativeAdWrapper(AdmobAdvertising::NativeAd));
    }
}

void NewspaperWindow::Close()
{
    // The base close runs first; only then is the next native banner requested, so the load does
    // not touch the advert of a window that is still open.
    AbstractWindow::Close();
    if (AdvertisingController* adverts = Game::AdvertisingController()) {
        if (AdmobAdvertising* admob = adverts->GetAdMob()) {
            admob->LoadNativeBanner();
        }
    }
}

void NewspaperWindow::DispatchWindowAction()
{
    if (WindowsController* windows = Controller.Get()) {
        windows->DispatchSomeWindowAction(this);
    }
}

// Tests run from the strictest to the loosest, and the first match ends the call: player level,
// presence of the building, the gate, the finished building, and last the construction site. The
// id matters only for opening the community window; the gate and the camera both concern the
// building on the current map.
void NewspaperWindow::GoToCommunity(const std::string& id, std::function<void(bool)> onGate)
{
    if (MapObjectFeatures::PlayerLevel() < MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_COMMUNITY)) {
        NeedLevelWindow::OfCommunity();
        return;
    }
    // On a map that is not a MapHome the cast gives null, so no building is looked up and the call
    // ends without opening anything.
    const auto* map = dynamic_cast<const MapHome*>(Game::Map());
    MapObjectCommunity* building = map != nullptr ? CommunityBuilding(*map) : nullptr;
    if (building == nullptr) {
        return;
    }
    if (MapObjectFeatures::IsOwnerCurrent(*building) && MapObjectBuildAlarms::LevelOf(*building) == 1) {
        NeedBuyWindow* gate = NeedBuyWindow::OfCommunity(*building);
        // onGate is called only with true, after the upgrade promise resolves. A rejection is
        // swallowed, so a caller must not wait for a false.
        if (gate != nullptr && onGate) {
            gate->UpgradePromise().Done([onGate] { onGate(true); }, [](const std::exception_ptr&) {});
        }
        return;
    }
    // A building without a user object counts as finished here, so it opens the community window
    // rather than moving the camera.
    if (building->UserMapObject == nullptr || !building->UserMapObject->IsUnderConstruction()) {
        CommunityWindow::OfCommunity(id).Done([] {}, [](const std::exception_ptr&) {});
        return;
    }
    WindowsController* windows = Game::Windows();
    // The cast limits the close to a newspaper that is the current screen; any other window on top
    // stays open. It closes before the camera moves so that the building can be seen.
    if (auto* newspaper = windows != nullptr ? dynamic_cast<NewspaperWindow*>(windows->CurrentScreen.Value().Get()) : nullptr) {
        newspaper->Close();
    }
    // The map cannot be null here, because a building was found on it above.
    if (IsoViewPort* viewPort = map->ViewPort.Get()) {
        viewPort->MoveTo(building, CAMERA_MOVE_TIME, viewPort->Zoom(), {}).Done([] {}, [](const std::exception_ptr&) {});
    }
}

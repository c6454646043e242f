/*
 * Keeps the board's rows, the HUD car button and the farmer-pass icon in step with the player's
 * data. On the player's own farm the first model makes UpdateByUserMapObject subscribe to item and
 * order changes and start a timer, all of which lead to UpdateLists. That method recounts the
 * orders and touches the scene only when a count differs from lastAllOrders or lastReadyOrders, so
 * new art needs ResetOrdersCount first. On another player's farm nothing is subscribed, and the
 * rows are filled when content arrives.
 */
#include "Map/MapObjects/MapObjectOrdersBoard.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace {

// Orders become ready by the passing of time too, so the board polls besides listening to updates.
constexpr float REFRESH_SECONDS = 1.0f;
constexpr int CANVAS_ORDER = 200;
constexpr int BOARD_ICON_ORDER_ABOVE_WINDOWS = 1001;
constexpr const char* HUD_CAR_MARK = "galka";

} // namespace

MapObjectOrdersBoard::MapObjectOrdersBoard() = default;

MapObjectOrdersBoard::~MapObjectOrdersBoard() = default;

void MapObjectOrdersBoard::OnClick()
{
    MapObject::OnClick();
    if (IsOwnerCurrent()) {
        MapObjectPanels::Instance().OpenBoardOrdersScreen();
    }
}

MapObjectAlarmBase::SpawnPanelAction MapObjectOrdersBoard::_spawnPanelAction() const
{
    return [](MapObject& building) { return MapObjectPanels::Instance().SpawnFarmerPassPanel(building); };
}

void MapObjectOrdersBoard::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    // Read before the base call stores the new model; the subscriptions below are made only on the
    // change from no model to a model, not on each later update.
    const bool hadModel = UserMapObject != nullptr;
    MapObject::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    if (hadModel || UserMapObject == nullptr) {
        return;
    }
    engine::Handle<MapObjectOrdersBoard> self(this);
    auto refresh = [self] {
        if (MapObjectOrdersBoard* board = self.Get()) {
            board->UpdateLists();
        }
    };
    if (IsOwnerCurrent()) {
        timerUpdateSubscription.Dispose();
        timerUpdateSubscription = engine::FrameStreams::Interval(REFRESH_SECONDS, refresh);
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            _itemsUpdated = Game::User->Items->Updated.Subscribe(refresh);
        }
        if (UserCarOrders* orders = PlayerOrders()) {
            _ordersUpdated = orders->Updated.Subscribe(refresh);
        }
    }
    LoadContentPromise.Then(refresh);
}

void MapObjectOrdersBoard::UpdateLists()
{
    if (Content() == nullptr) {
        return;
    }
    // Done before the count, so the rows are computed from the list as the removal leaves it.
    RemoveExpiredOrders();
    int all = 0;
    int ready = 0;
    if (const UserCarOrders* orders = PlayerOrders()) {
        for (const auto& [id, order] : orders->All) {
            ++all;
            // Ready means sendable and with less than one unit of time left. With four orders of
            // which two qualify, all is 4 and ready is 2: rows 0 to 3 show, and rows 0 and 1 carry
            // the mark. A null entry still counts in all.
            if (order != nullptr && order->CanSend(false, nullptr) && order->TimeLeft() < 1) {
                ++ready;
            }
        }
    }
    if (all == lastAllOrders && ready == lastReadyOrders) {
        return;
    }
    lastAllOrders = all;
    lastReadyOrders = ready;
    UpdateCarBtnOnHUD(ready > 0);
    ShowRows(all, ready);
}

void MapObjectOrdersBoard::RemoveExpiredOrders() const
{
    const UserCarOrders* orders = IsOwnerCurrent() ? PlayerOrders() : nullptr;
    if (orders == nullptr) {
        return;
    }
    for (const auto& [id, order] : orders->All) {
        if (order != nullptr && order->IsLimitTimeNotRefreshed()) {
            order->Remove();
        }
    }
}

// Marks fill from row 0 whichever orders are ready, so a row does not stand for a particular
// order. Orders beyond ROWS are not shown, and a row missing from the art is skipped.
void MapObjectOrdersBoard::ShowRows(int all, int ready) const
{
    for (int i = 0; i < ROWS; ++i) {
        engine::GameObject* row = Content()->Find("list_" + std::to_string(i));
        if (row == nullptr) {
            continue;
        }
        row->SetActive(i < all);
        if (i >= all) {
            continue;
        }
        if (engine::GameObject* mark = row->Find("list_c")) {
            mark->SetActive(i < ready);
        }
    }
}

void MapObjectOrdersBoard::UpdateCarBtnOnHUD(bool value)
{
    const HUD* hud = Game::HUD.Get();
    const HudContent* content = hud != nullptr ? hud->Content.Get() : nullptr;
    if (content == nullptr || !content->btnCar) {
        return;
    }
    if (engine::GameObject* mark = content->btnCar->Find(HUD_CAR_MARK)) {
        mark->SetActive(value);
    }
}

// A count is never negative, so -1 makes the next UpdateLists redraw even if the numbers have not
// changed.
void MapObjectOrdersBoard::ResetOrdersCount()
{
    lastAllOrders = -1;
    lastReadyOrders = -1;
}

void MapObjectOrdersBoard::UpdateAfterContent()
{
    MapObjectAlarmBase::UpdateAfterContent();
    if (Disposed || Content() == nullptr) {
        return;
    }
    // New content has its rows as the art left them; with the old counts kept, UpdateLists could
    // return early and leave them so.
    ResetOrdersCount();
    UpdateLists();
}

// The canvas order is refreshed on each pass that finds an icon, so a change of the tutorial flag
// is picked up here. The icon is wanted only on the home map, while a pass exists and asks for it.
void MapObjectOrdersBoard::CheckAlarm()
{
    if (UserMapObject == nullptr || Disposed || !alarmIcon.IsAlive()) {
        return;
    }
    const MapBase* map = Game::Map();
    const UserOfferFarmerPass* pass = UserOfferFarmerPass::CUR_FARMER_PASS.get();
    const bool wanted = map != nullptr && map->IsHome() && pass != nullptr && pass->isAlarmNeededObjectBoard(true);
    UpdateAlarmCanvas();
    StopStartAnim(wanted);
}

void MapObjectOrdersBoard::UpdateAlarmCanvas()
{
    if (!alarmIcon.IsAlive()) {
        return;
    }
    // The farmer-pass tutorial lifts the icon above its own window.
    if (auto* canvas = alarmIcon->GetComponent<engine::Canvas>()) {
        canvas->SetSortingOrder(TutorFarmerPass::showFPIconAboveWindows ? BOARD_ICON_ORDER_ABOVE_WINDOWS : CANVAS_ORDER);
    }
}

void MapObjectOrdersBoard::UpdateAlarmIconButton()
{
    BasicButton* button = alarmIcon.IsAlive() ? alarmIcon->GetComponentInChildren<BasicButton>(true) : nullptr;
    if (button == nullptr) {
        return;
    }
    // Clearing first keeps a repeated call from stacking handlers: one tap must open the window
    // once.
    button->onClick().Clear();
    engine::Handle<MapObjectOrdersBoard> self(this);
    _iconTap = button->onClick().Subscribe([self](const engine::Unit&) {
        if (MapObjectOrdersBoard* board = self.Get()) {
            board->OnClick();
        }
    });
}

bool MapObjectOrdersBoard::IsOwnerCurrent() const
{
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr && UserMapObject->UserMap->IsOwnerCurrent();
}

UserCarOrders* MapObjectOrdersBoard::PlayerOrders() { return Game::User != nullptr ? Game::User->CarOrders.get() : nullptr; }

void MapObjectOrdersBoard::OnDestroy()
{
    MapObjectAlarmBase::OnDestroy();
    timerUpdateSubscription.Dispose();
    _itemsUpdated.Dispose();
    _ordersUpdated.Dispose();
    _iconTap.Dispose();
}

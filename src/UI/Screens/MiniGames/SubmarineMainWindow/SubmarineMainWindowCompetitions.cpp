/*
 * Draws the event's competition table as one list of rows, players and prize titles mixed, and
 * moves them between their old and current places. Init loads both row templates, fills the table
 * and subscribes to the buttons and user events; a changed user re-sorts the existing rows, an
 * added user rebuilds them. Each showing puts the rows back at their old places, scrolls to the
 * player if needed and slides them to the current order. The bare pointers in _items lead into the
 * nodes held by _rows, so these lists are filled and emptied together.
 */
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowCompetitions.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameSaveResOperation.h"
#include "Network/Queries/QueryManager.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/MiniGame/MiniGameCapDetailedWindow.h"
#include "UI/Screens/MiniGame/MiniGameItemViews.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineTopTitleClip.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineTopUserClip.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/MiniGames/MiniGameTopReward.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <tuple>

namespace {

// The contest's pictures in one colour.
constexpr std::string_view SUBMARINE_CAP_KIND = "contest";

constexpr float COMPETITIONS_SHOW_TIME = 1;
constexpr float COMPETITIONS_CHANGE_TIME = 2;

// A competitor row's fields from its template's nodes, named after them.
void CompetitionsBindUser(engine::GameObject& root)
{
    // DrawScroll takes this component from each new instance without a null check, so it has to be
    // added here, on the template's root.
    auto& row = root.AddComponent<SubmarineTopUserClip>();
    row.backImage = root.GetComponent<engine::Image>();
    row.cupImage = TrainLayout::Image(root, "cupImage");
    row.avatar = TrainLayout::Image(root, "avatar");
    row.nameText = TrainLayout::Text(root, "nameText");
    row.levelText = TrainLayout::Text(root, "levelText");
    row.distanceText = TrainLayout::Text(root, "distanceText");
    row.placeText = TrainLayout::Text(root, "placeText");
    row.place2Text = TrainLayout::Text(root, "place2Text");
    row.arrowText = TrainLayout::Text(root, "arrowText");
    row.arrowDown = TrainLayout::Image(root, "arrowDown");
    row.arrowUp = TrainLayout::Image(root, "arrowUp");
}

// A prize title row's fields; its item views are the holder's children, more from the shared view.
void CompetitionsBindTitle(engine::GameObject& root)
{
    auto& row = root.AddComponent<SubmarineTopTitleClip>();
    row.titleText = TrainLayout::Text(root, "titleText");
    row.rewardText = TrainLayout::Text(root, "rewardText");
    row.itemsContainer = TrainLayout::Node(root, "itemsContainer");
    if (engine::GameObject* holder = row.itemsContainer.Get()) {
        for (engine::GameObject* view : holder->Children()) {
            TrainLayout::Cell(*view);
        }
    }
    row.itemTemplate = WindowTemplates::Load(MiniGameItemViews::VIEW_TEMPLATE_PATH, [](engine::GameObject& view) { TrainLayout::Cell(view); });
}

} // namespace

// A missing room, threshold list or first threshold gives false, so the table is shown rather than
// the cap.
bool SubmarineMainWindowCompetitions::IsNeedCap() const
{
    const auto room = SubmarineEventController::Current();
    const auto first = room != nullptr && room->Thresholds != nullptr ? room->Thresholds->GetById(1) : nullptr;
    return first != nullptr && !first->EndFree;
}

// DrawScroll leaves out rows whose template is not loaded, so both loads come first. The
// subscriptions are cleared before the buttons and user events add theirs, so a second Init does
// not double the handlers; DrawCap must stay after the clear or its handler would be lost.
void SubmarineMainWindowCompetitions::Init(SubmarineMainWindow& window)
{
    _window = &window;
    userClipTemplate = WindowTemplates::Load(USER_CLIP_TEMPLATE_PATH, &CompetitionsBindUser);
    titleClipTemplate = WindowTemplates::Load(TITLE_CLIP_TEMPLATE_PATH, &CompetitionsBindTitle);
    DrawScroll();
    _subscriptions.Clear();
    if (ButtonText* button = worldTopButton.Get()) {
        button->SetText(Utils::Localize("submarine_top_world"));
        _subscriptions.Add(button->onClick().Subscribe([](const engine::Unit&) { SubmarineEventController::ShowRatingWindow(); }));
    }
    DrawCap();
    _subscriptions.Add(GlobalMiniGames::MiniGameUserChanged.Subscribe([this](UserOfferMiniGame*) {
        UpdateItemsPositions(COMPETITIONS_CHANGE_TIME, false);
    }));
    // A new player needs a row, and the higher user count may let in further prize titles, so the
    // table is rebuilt rather than re-sorted.
    _subscriptions.Add(GlobalMiniGames::MiniGameUserAdded.Subscribe([this](UserOfferMiniGame*) { DrawScroll(); }));
    // OnEnable does nothing until _window is set, so a tab that was already active when Init ran
    // gets its first showing from here.
    if (GetGameObject().ActiveInHierarchy()) {
        OnShow();
    }
}

void SubmarineMainWindowCompetitions::DrawCap()
{
    if (engine::Text* text = capText.Get()) {
        text->SetText(Utils::Localize("submarine_competitions_cap"));
    }
    if (ButtonText* button = capButton.Get()) {
        button->SetText(Utils::Localize("more_detailed"));
        _subscriptions.Add(button->onClick().Subscribe(
            [](const engine::Unit&) { MiniGameCapDetailedWindow::Of(SubmarineEventController::Current()); }));
    }
    // The diver and the contest's picture, each named for what it shows while its art is missing.
    const std::string diver = Utils::Localize("stand_in_diver");
    const std::string contest = Utils::Localize("submarine_main_bm_3");
    for (const auto& [image, name, shows] : {std::tuple{capPersImage.Get(), "fuel_pers", &diver}, std::tuple{capImage.Get(), "submarine_cap", &contest}}) {
        if (image != nullptr) {
            const std::string path = SubmarineMainWindow::IMAGE_PATH() + name;
            IconPlacer::LoadOrStandIn(image, path, IconStandIn::PortraitOf(SUBMARINE_CAP_KIND, *shows, path))
                .Done([](const auto&...) {}, [](const std::exception_ptr&) {});
        }
    }
}

// Nodes already gone are skipped through their handles. _items must be emptied along with the
// nodes, before anything sorts it again, or its pointers would dangle.
void SubmarineMainWindowCompetitions::ClearItems()
{
    for (const auto& row : _rows) {
        if (engine::GameObject* node = row.Get()) {
            engine::Object::Destroy(node);
        }
    }
    _rows.clear();
    _items.clear();
    _topItems.clear();
}

void SubmarineMainWindowCompetitions::DrawScroll()
{
    ClearItems();
    const auto room = SubmarineEventController::Current();
    engine::RectTransform* container = itemsContainer.Get();
    if (room == nullptr || container == nullptr) {
        return;
    }
    if (userClipTemplate) {
        for (const auto& [id, user] : room->Users) {
            engine::GameObject& node = userClipTemplate->Instantiate(&container->GetGameObject());
            auto* row = node.GetComponent<SubmarineTopUserClip>();
            row->Init(user);
            _rows.emplace_back(&node);
            _items.push_back(row);
        }
    }
    if (titleClipTemplate) {
        for (const auto& [id, reward] : room->Rewards) {
            // A prize for a place the room cannot fill gets no title: with 5 users a reward for
            // place 5 stays and one for place 10 is left out.
            if (reward == nullptr || reward->Place > room->UsersCount()) {
                continue;
            }
            engine::GameObject& node = titleClipTemplate->Instantiate(&container->GetGameObject());
            auto* row = node.GetComponent<SubmarineTopTitleClip>();
            row->Init(reward);
            _rows.emplace_back(&node);
            _items.push_back(row);
            _topItems.emplace_back(row);
        }
    }
    // New rows are put straight at their old places; the slide to the current order comes from
    // OnShow or the next user change.
    UpdateItemsPositions(0, true);
}

// Sorts a copy of _items by old or current position and stacks the rows downwards, ROW_STEP (85 +
// 10 = 95) apart. Three rows stand at -10, -105 and -200 and make the container 3 * 95 + 10 = 295
// high.
void SubmarineMainWindowCompetitions::UpdateItemsPositions(float time, bool old)
{
    engine::RectTransform* container = itemsContainer.Get();
    if (container == nullptr) {
        return;
    }
    container->SetSizeDelta({container->SizeDelta().x, static_cast<float>(_items.size()) * ROW_STEP + ITEM_SPACING});
    std::vector<IMiniGameCompetitions*> sorted = _items;
    std::sort(sorted.begin(), sorted.end(), [old](const IMiniGameCompetitions* a, const IMiniGameCompetitions* b) {
        return old ? a->OldPosition() < b->OldPosition() : a->Position() < b->Position();
    });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        sorted[i]->UpdatePosition(-ROW_STEP * static_cast<float>(i) - ITEM_SPACING, time);
    }
}

void SubmarineMainWindowCompetitions::OnEnable()
{
    if (_window != nullptr) {
        OnShow();
    }
}

void SubmarineMainWindowCompetitions::OnShow()
{
    const bool cap = IsNeedCap();
    if (engine::GameObject* cover = capContainer.Get()) {
        cover->SetActive(cap);
    }
    if (engine::GameObject* table = tableContainer.Get()) {
        table->SetActive(!cap);
    }
    if (!_items.empty()) {
        // An earlier showing may have left the rows in their current order. Without this reset
        // there would be no slide to see, and ScrollToCurrentUser, which counts by old position,
        // would aim at the wrong spot.
        UpdateItemsPositions(0, true);
        const auto room = SubmarineEventController::Current();
        const auto me = room != nullptr ? room->CurrentUser() : nullptr;
        if (me != nullptr && me->Place > 3) {
            ScrollToCurrentUser();
        }
        UpdateItemsPositions(COMPETITIONS_SHOW_TIME, false);
    }
    // Sent at each showing, with or without the cap or any rows; the answer itself is ignored
    // here, and the table changes through the user events.
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<MiniGameSaveResOperation>(SubmarineEventController::EVENT_TYPE))
            .Done([] {}, [](const std::exception_ptr&) {});
    }
}

// Repeats the old-position sort of UpdateItemsPositions so that index i matches where the row
// stands. Title rows count towards i but fail the cast. With the player at i = 4 the row is at
// -(95 * 4 + 10) = -390, and moving the container to 390 cancels that offset. If the player has no
// row, the scroll stays put.
void SubmarineMainWindowCompetitions::ScrollToCurrentUser()
{
    engine::RectTransform* container = itemsContainer.Get();
    if (container == nullptr) {
        return;
    }
    // The rows stand at their previous places: the player's row is where its old place sorts.
    std::vector<IMiniGameCompetitions*> sorted = _items;
    std::sort(sorted.begin(), sorted.end(),
        [](const IMiniGameCompetitions* a, const IMiniGameCompetitions* b) { return a->OldPosition() < b->OldPosition(); });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const auto* row = dynamic_cast<const SubmarineTopUserClip*>(sorted[i]);
        if (row != nullptr && row->User != nullptr && row->User->IsCurrentUser()) {
            container->SetAnchoredPosition({container->AnchoredPosition().x, ROW_STEP * static_cast<float>(i) + ITEM_SPACING});
            return;
        }
    }
}

// The user-event handlers hold a bare this, so they are dropped before the component goes. Unlike
// ClearItems, this empties the lists without destroying any node.
void SubmarineMainWindowCompetitions::OnDestroy()
{
    // The rows go with the lobby and stop their own moves.
    _subscriptions.Dispose();
    _items.clear();
    _topItems.clear();
    _rows.clear();
}

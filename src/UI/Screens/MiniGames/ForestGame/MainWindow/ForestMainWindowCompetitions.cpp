/*
 * Builds the contest table from the room's users and prize rewards, keeps its rows sorted and
 * scrolls to the player's own row. Init must come first, because OnEnable does nothing until
 * _window is set. FillScroll rebuilds _items and _topItems from the room, UpdateItemsPositions
 * sorts _items and places the rows, and ScrollToMyUser then moves the list. The flag named old
 * picks which of a clip's two positions counts, so a showing can start from the old order and
 * slide to the present one.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowCompetitions.h"

#include "Core/Controllers/ForestEventController.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/MiniGame/IMiniGameCompetitions.h"
#include "UI/Screens/MiniGame/MiniGameCapDetailedWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopTitleClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopUserClip.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/MiniGames/MiniGameTopReward.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The contest's pictures in one colour.
constexpr std::string_view FOREST_CAP_KIND = "contest";

bool CompetitionSame(float a, float b) { return std::fabs(a - b) < 1e-4f; }

// Matches the user object itself, not an id, so the rows must hold the same objects as the room.
// Title rows fail the cast and are passed over. The result is null without a room, a current user
// or a matching row.
const ForestTopUserClip* CompetitionMe(const std::vector<ForestMainWindowCompetitions::Row>& rows)
{
    const auto room = ForestEventController::Current();
    const auto me = room != nullptr ? room->CurrentUser() : nullptr;
    for (const auto& row : rows) {
        const auto* user = dynamic_cast<const ForestTopUserClip*>(row.Clip);
        if (user != nullptr && me != nullptr && user->User == me) {
            return user;
        }
    }
    return nullptr;
}

} // namespace

void ForestMainWindowCompetitions::Init(ForestMainWindow& window)
{
    _window = &window;
    // Cleared first: the buttons' handlers below are listeners too.
    _listeners.Clear();
    FillScroll();
    DrawButton();
    DrawCap();
    // Hidden tabs skip the re-sort, since OnShow lays the rows out again when the tab is enabled.
    _listeners.Add(GlobalMiniGames::MiniGameUserChanged.Subscribe([this](UserOfferMiniGame*) {
        if (IsActiveAndEnabled()) {
            UpdateItemsPositions(RESORT_TIME, false);
        }
    }));
    // A new player needs a row and may bring one more prize place within reach, so the whole table
    // is rebuilt.
    _listeners.Add(GlobalMiniGames::MiniGameUserAdded.Subscribe([this](UserOfferMiniGame*) { FillScroll(); }));
}

// A missing room, threshold list or threshold 1 means no cover, so the table shows in those cases.
bool ForestMainWindowCompetitions::IsNeedCap() const
{
    const auto room = ForestEventController::Current();
    const auto first = room != nullptr && room->Thresholds != nullptr ? room->Thresholds->GetById(1) : nullptr;
    return first != nullptr && !first->EndFree;
}

void ForestMainWindowCompetitions::FillScroll()
{
    // Emptied before the row objects are destroyed, because each Row keeps a raw Clip pointer that
    // would dangle.
    _items.clear();
    _topItems.clear();
    engine::GameObject* holder = itemsContainer.Get();
    const auto room = ForestEventController::Current();
    if (holder == nullptr) {
        return;
    }
    for (engine::GameObject* child : holder->Children()) {
        engine::Object::DestroyImmediate(child);
    }
    if (room != nullptr && userClipTemplate) {
        for (const auto& [id, user] : room->Users) {
            auto* row = userClipTemplate->Instantiate(holder).GetComponent<ForestTopUserClip>();
            if (row != nullptr) {
                row->Init(user);
                // Both fields point to the same component: the handle tells whether it still
                // lives, the interface pointer gives its positions.
                _items.push_back({row, row});
            }
        }
    }
    if (room != nullptr && titleClipTemplate) {
        for (const auto& [place, reward] : room->Rewards) {
            // A prize place beyond the number of players gets no title: with 10 users, a reward
            // with Place 11 is skipped.
            if (reward == nullptr || reward->Place > room->UsersCount()) {
                continue;
            }
            auto* row = titleClipTemplate->Instantiate(holder).GetComponent<ForestTopTitleClip>();
            if (row != nullptr) {
                row->Init(reward);
                _items.push_back({row, row});
                // Titles also go into _topItems, which is used for its count, not for layout.
                _topItems.push_back({row, row});
            }
        }
    }
    UpdateItemsPositions(0, true);
    ScrollToMyUser(0, true);
}

// The index after sorting sets a row's height, not the position value itself, so titles and
// players are evenly spaced whatever their positions are.
void ForestMainWindowCompetitions::UpdateItemsPositions(float time, bool old)
{
    if (engine::GameObject* holder = itemsContainer.Get()) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(*holder);
        // ROW is 95 + 10 = 105, so four rows give a height of 4 * 105 + 10 = 430.
        rect.SetSizeDelta({rect.SizeDelta().x, static_cast<float>(_items.size()) * ROW + ITEM_SPACING});
    }
    const auto key = [old](const Row& row) { return old ? row.Clip->OldPosition() : row.Clip->Position(); };
    // Rows with near-equal positions keep their current order, so a re-sort does not swap them.
    std::stable_sort(_items.begin(), _items.end(), [&key](const Row& a, const Row& b) {
        const float left = key(a);
        const float right = key(b);
        return !CompetitionSame(left, right) && left < right;
    });
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].Owner) {
            // Row 0 lands at -10, row 1 at -115 and row 2 at -220.
            _items[i].Clip->UpdatePosition(-ROW * static_cast<float>(i) - ITEM_SPACING, time);
        }
    }
}

void ForestMainWindowCompetitions::ScrollToMyUser(float time, bool old)
{
    engine::GameObject* holder = itemsContainer.Get();
    const ForestTopUserClip* me = CompetitionMe(_items);
    if (!scrollContainer || holder == nullptr || me == nullptr) {
        return;
    }
    const float place = old ? me->OldPosition() : me->Position();
    // With three titles, position 5 gives a target of 5 * 95 + 10 = 485, while position 2 is below
    // the title count and loses one ROW: 2 * 95 + 10 - 105 = 95.
    const float lift = place < static_cast<float>(_topItems.size()) ? ROW : 0;
    // The former move is stopped first, or two tweens would write the same y.
    _scroll.Kill();
    engine::RectTransform::Ensure(*holder).SetAnchoredPosition({0, engine::RectTransform::Ensure(*holder).AnchoredPosition().y});
    _scroll = IMiniGameCompetitions::MoveAnchoredY(*holder, place * ITEM_CONTENT_HEIGHT + ITEM_SPACING - lift, time);
}

// The click handler is kept in _listeners, so a second call without Init's Clear would open the
// rating twice per click.
void ForestMainWindowCompetitions::DrawButton()
{
    if (ButtonText* button = worldTopButton.Get()) {
        button->SetText(Utils::Localize(ForestEventController::EVENT_NAME() + "_top_world"));
        _listeners.Add(button->onClick().Subscribe([](const engine::Unit&) { ForestEventController::ShowRatingWindow(); }));
    }
}

void ForestMainWindowCompetitions::DrawCap()
{
    if (engine::Text* text = capText.Get()) {
        text->SetText(Utils::Localize(ForestEventController::EVENT_NAME() + "_competitions_cap"));
    }
    if (ButtonText* button = capButton.Get()) {
        button->SetText(Utils::Localize("more_detailed"));
        _listeners.Add(button->onClick().Subscribe([this](const engine::Unit&) {
            // The lobby's own controller is preferred; the game-wide one serves when the lobby has
            // none.
            WindowsController* windows = _window != nullptr && _window->Controller ? _window->Controller.Get() : Game::Windows();
            if (windows != nullptr) {
                MiniGameCapDetailedWindow::Of(*windows, ForestEventController::Current());
            }
        }));
    }
    const std::string contest = Utils::Localize(ForestEventController::EVENT_NAME() + "_main_bm_3");
    for (const auto& [image, name] : {std::pair{capPersImage.Get(), "cap_pers"}, std::pair{capImage.Get(), "forest_cap"}}) {
        if (image != nullptr) {
            const std::string path = ForestMainWindow::IMAGE_PATH() + name;
            IconPlacer::LoadOrStandIn(image, path, IconStandIn::PortraitOf(FOREST_CAP_KIND, contest, path)).Done();
        }
    }
}

void ForestMainWindowCompetitions::OnEnable()
{
    // The component can be enabled before Init has bound the lobby.
    if (_window != nullptr) {
        OnShow();
    }
}

void ForestMainWindowCompetitions::OnShow()
{
    // Chosen afresh on each showing, so the table appears on the first one after threshold 1's
    // free reward is taken.
    const bool cap = IsNeedCap();
    if (engine::GameObject* cover = capContainer.Get()) {
        cover->SetActive(cap);
    }
    if (engine::GameObject* table = tableContainer.Get()) {
        table->SetActive(!cap);
    }
    if (!_items.empty()) {
        UpdateItemsPositions(0, true);
        ScrollToMyUser(0, true);
        const ForestTopUserClip* me = CompetitionMe(_items);
        // The rows were just snapped to their old places. The slide starts if the player's own
        // position changed, say from 7 to 4; moves of other players alone do not start it.
        if (me != nullptr && !CompetitionSame(me->Position(), me->OldPosition())) {
            UpdateItemsPositions(SLIDE_TIME, false);
            ScrollToMyUser(SLIDE_TIME, false);
        }
    }
    // Sent even when there are no rows. Both handlers are empty, so a failed save does not disturb
    // the tab.
    ForestEventController::SaveRes().Done([](const ForestEventController::Answer&) {}, [](const std::exception_ptr&) {});
}

// OnDestroy runs this too, when row objects may already be gone, hence the Owner checks before
// KillTween.
void ForestMainWindowCompetitions::Free()
{
    _scroll.Kill();
    _listeners.Clear();
    for (const auto& row : _items) {
        if (auto* user = dynamic_cast<ForestTopUserClip*>(row.Clip); user != nullptr && row.Owner) {
            user->KillTween();
        } else if (auto* title = dynamic_cast<ForestTopTitleClip*>(row.Clip); title != nullptr && row.Owner) {
            title->KillTween();
        }
    }
}

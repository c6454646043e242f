/*
 * Shows the player's party leaderboard room as a list of ranked rows, with a button that swaps it
 * for the global rating and one that swaps back. Init first lists the players in the order of the
 * saved progress, then Refresh adds newcomers, saves the current standing and moves the rows to
 * the current order, so the player sees what changed since the last look. While the room view is
 * open, each update of the room runs Refresh again; the global view drops that subscription. The
 * party owns the room and the saved progress, and the window only reads them through Room() and
 * writes the progress back.
 */
#include "UI/Screens/Party/PartyLeaderboardWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Party/PartyLeaderboardRoomSaveProgressOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/Party/ServerLeaderboardSavedProgress.h"
#include "Network/Queries/ServerObjects/Offers/Party/ServerPartyLeaderboardRoomPlayerData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/VerticalScrollList.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardGlobalView.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionElement.h"
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionHeader.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Party/PartyLeaderboardSavedProgress.h"
#include "User/Offers/Party/ServerPartyLeaderboardRoomRating.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

// Null without a window controller. Init is handed over as the setup callback, so it has to cope
// with a missing party or room by itself.
PartyLeaderboardWindow* PartyLeaderboardWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<PartyLeaderboardWindow>(false, [](PartyLeaderboardWindow& window) { window.Init(); }, true);
}

void PartyLeaderboardWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _titleTextField = WindowLayout::TextAt(root, "_titleTextField");
    _roomRatingViewObject = WindowLayout::Node(root, "_roomRatingViewObject");
    _globalRatingViewObject = WindowLayout::Node(root, "_globalRatingViewObject");
    _positionRoomRatingElementsHolder = WindowLayout::Node(root, "_positionRoomRatingElementsHolder");
    _globalRatingButton = WindowLayout::ButtonAt(root, "_globalRatingButton");
    _backToRoomRatingButton = WindowLayout::ButtonAt(root, "_backToRoomRatingButton");
    // Both templates may be missing: AddPosition checks them before use, and without the slot
    // template no row is drawn at all.
    headerTemplate = WindowTemplates::Load(HEADER_TEMPLATE, &PartyLeaderboardPositionHeader::Attach);
    slotTemplate = WindowTemplates::Load(SLOT_TEMPLATE, &PartyLeaderboardPositionElement::Attach);
    // A room or a board longer than its view scrolls inside it.
    VerticalScrollList::Setup(_roomRatingViewObject, _positionRoomRatingElementsHolder, 0);
    VerticalScrollList::Setup(WindowLayout::Node(root, "_globalRatingRows"), WindowLayout::Node(root, "_positionGlobalRatingElementsHolder"), 0);
    // The global view is attached here at run time, so its fields are filled by hand from its own
    // subtree. It shares the slot template with the room list, which is why the template is loaded
    // first.
    if (_globalRatingViewObject != nullptr) {
        auto& global = _globalRatingViewObject->AddComponent<PartyLeaderboardGlobalView>();
        global._titleTextField = WindowLayout::TextAt(*_globalRatingViewObject, "_globalTitleTextField");
        global._leftPointer = WindowLayout::Node(*_globalRatingViewObject, "_leftPointer");
        global._leftButton = WindowLayout::ButtonAt(*_globalRatingViewObject, "_leftButton");
        global._rightPointer = WindowLayout::Node(*_globalRatingViewObject, "_rightPointer");
        global._rightButton = WindowLayout::ButtonAt(*_globalRatingViewObject, "_rightButton");
        global._positionGlobalRatingElementsHolder = WindowLayout::Node(*_globalRatingViewObject, "_positionGlobalRatingElementsHolder");
        global._globalRatingDesc = WindowLayout::TextAt(*_globalRatingViewObject, "_globalRatingDesc");
        global.loader = WindowLayout::Node(*_globalRatingViewObject, "loader");
        global.slotTemplate = slotTemplate;
        _leaderboardGlobalView = &global;
    }
    TrainLayout::WireClose(*this, _clicks);
}

void PartyLeaderboardWindow::OnDestroy()
{
    // The room belongs to the party and may outlive the window, so its subscription is dropped
    // here along with the clicks.
    _roomUpdates.Dispose();
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}

// Null without a party or without a rating in it. The pointer is borrowed from the party, so
// callers ask again instead of keeping it.
ServerPartyLeaderboardRoomRating* PartyLeaderboardWindow::Room() const
{
    return _party != nullptr ? _party->LeaderboardRoomRating.get() : nullptr;
}

void PartyLeaderboardWindow::Init()
{
    _party = OffersController::GetStoryOfferParty();
    _playersListToDraw.clear();
    if (Room() != nullptr && Room()->RoomPlayersByUserId && _party->LeaderboardSavedProgress != nullptr) {
        // The saved order decides the starting rows. With A, B saved and B now leading, A is drawn
        // first and B second, and Refresh then moves B up.
        for (const auto& saved : _party->LeaderboardSavedProgress->SortedLeaderboardSavedProgressPlayers()) {
            const auto found = Room()->RoomPlayersByUserId->find(saved->UserId);
            // The room only grows, so a missing player is a saved record from elsewhere: nothing to draw.
            if (found == Room()->RoomPlayersByUserId->end()) {
                GameLogger::warning("[PartyLeaderboardWindow] Saved player " + std::to_string(saved->UserId) + " is not in the room");
                continue;
            }
            // Only the order comes from the saved record; the row is drawn from the room's current
            // player data.
            _playersListToDraw.insert_or_assign(saved->UserId, found->second);
        }
    }
    // The room is shown before the request goes out, so the window doesn't wait for the server. A
    // failed request is swallowed and leaves the list as it stands.
    ShowRoomRating();
    if (_party != nullptr && Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<PartyLeaderboardRoomSaveProgressOperation>(_party->Id))
            .Catch([](const std::exception_ptr&) {});
    }
    // The click handlers capture this handle instead of the bare pointer, so a click after the
    // window is gone does nothing.
    engine::Handle<PartyLeaderboardWindow> self(this);
    const auto bind = [this, self](const engine::Handle<ButtonText>& button, const char* text, void (PartyLeaderboardWindow::*show)()) {
        if (button.Get() == nullptr) {
            return;
        }
        button->SetText(Utils::Localize(text));
        _clicks.Add(button->onClick().Subscribe([self, show](const engine::Unit&) {
            if (self) {
                (self.Get()->*show)();
            }
        }));
    };
    bind(_globalRatingButton, "submarine_top_world", &PartyLeaderboardWindow::ShowGlobalRating);
    bind(_backToRoomRatingButton, "back", &PartyLeaderboardWindow::ShowRoomRating);
}

void PartyLeaderboardWindow::ShowRoomRating()
{
    WindowLayout::SetActive(_roomRatingViewObject, true);
    WindowLayout::SetActive(_globalRatingViewObject, false);
    // Refreshing on each return from the global view catches up with room updates that came while
    // the window wasn't subscribed.
    Refresh();
    // Dropping the old subscription first keeps one at most, and none when there is no room.
    _roomUpdates.Dispose();
    if (Room() != nullptr) {
        engine::Handle<PartyLeaderboardWindow> self(this);
        _roomUpdates = Room()->OnUpdateData.Subscribe([self] {
            if (self) {
                self->Refresh();
            }
        });
    }
    if (_backToRoomRatingButton.Get() != nullptr) {
        _backToRoomRatingButton->GetGameObject().SetActive(false);
    }
    if (_globalRatingButton.Get() != nullptr) {
        _globalRatingButton->GetGameObject().SetActive(true);
    }
    WindowLayout::SetText(_titleTextField, Utils::Localize("party_leaderboard_title"));
}

void PartyLeaderboardWindow::ShowGlobalRating()
{
    WindowLayout::SetActive(_globalRatingViewObject, true);
    WindowLayout::SetActive(_roomRatingViewObject, false);
    if (_leaderboardGlobalView.Get() != nullptr) {
        _leaderboardGlobalView->ShowAllPlayersRating();
    }
    // The hidden room list needs no redraws; ShowRoomRating subscribes again.
    _roomUpdates.Dispose();
    if (_globalRatingButton.Get() != nullptr) {
        _globalRatingButton->GetGameObject().SetActive(false);
    }
    if (_backToRoomRatingButton.Get() != nullptr) {
        _backToRoomRatingButton->GetGameObject().SetActive(true);
    }
}

// Adds rows for players not yet listed, then saves and reorders. Rows are never removed here, so
// the list can only grow.
void PartyLeaderboardWindow::Refresh()
{
    if (Room() == nullptr) {
        return;
    }
    const auto sorted = Room()->SortedPlayersList();
    const int drawn = static_cast<int>(_positionElements.size());
    for (const auto& player : sorted) {
        if (!_playersListToDraw.contains(player->UserId)) {
            _playersListToDraw.insert_or_assign(player->UserId, player);
        }
    }
    // Only the tail is new: with 10 rows drawn and 12 players listed, it adds indexes 10 and 11.
    // This needs listed players to keep their index when others are added.
    for (int i = drawn; i < static_cast<int>(_playersListToDraw.size()); ++i) {
        AddPosition(i);
    }
    SaveProgress();
    if (_positionRoomRatingElementsHolder != nullptr) {
        // The layout is rebuilt at once so that new rows have their places before the reordering
        // moves players between them.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*_positionRoomRatingElementsHolder));
    }
    ResortElementPositions(sorted);
}

// Takes a zero-based index, while rewards go by rank, hence i + 1. Needs a room, which Refresh has
// checked.
void PartyLeaderboardWindow::AddPosition(int i)
{
    if (_positionRoomRatingElementsHolder == nullptr || !slotTemplate) {
        return;
    }
    const auto* group = Room()->GetRewardForPosition(i + 1);
    // A header is drawn only where a reward group begins. For a group with Val 4, index 3 (rank 4)
    // gets it, while index 4 (rank 5) doesn't. It is created before the slot so that it stands
    // above it in the shared holder.
    if (group != nullptr && group->Val == i + 1 && headerTemplate) {
        engine::GameObject& header = headerTemplate->Instantiate(_positionRoomRatingElementsHolder);
        if (auto* view = header.GetComponent<PartyLeaderboardPositionHeader>()) {
            view->Init(Room()->GetUserRewardGroup(i + 1) - 1, *group);
        }
    }
    engine::GameObject& slot = slotTemplate->Instantiate(_positionRoomRatingElementsHolder);
    slot.SetName("pos_" + std::to_string(i));
    auto* element = slot.GetComponent<PartyLeaderboardPositionElement>();
    if (element == nullptr) {
        return;
    }
    const auto& [userId, player] = *(_playersListToDraw.begin() + i);
    element->Init(i, player);
    // _playersListDrawed tells which element shows a player, while _positionElements stays in rank
    // order. Both start out pointing at the same element.
    _playersListDrawed[userId] = element;
    _positionElements.push_back(element);
}

// Stores the current standing as the one last seen, which Init starts from next time. Missing
// progress or time counts as 0. Needs a room, like AddPosition.
void PartyLeaderboardWindow::SaveProgress() const
{
    if (_party == nullptr || _party->LeaderboardSavedProgress == nullptr) {
        return;
    }
    PartyLeaderboardSavedProgress::Entries seen;
    for (const auto& player : Room()->SortedPlayersList()) {
        auto saved = std::make_shared<ServerLeaderboardSavedProgress>();
        saved->UserId = player->UserId;
        saved->Progress = player->Progress.value_or(0);
        saved->ProgressTime = player->ProgressTime.value_or(0);
        seen.insert_or_assign(player->UserId, std::move(saved));
    }
    _party->LeaderboardSavedProgress->Update(seen);
}

// Brings each player to the element of their current rank. If A is on element 0 and B on element 1
// but B now leads, k = 0 sends B to element 0 and k = 1 sends A to element 1.
void PartyLeaderboardWindow::ResortElementPositions(const std::vector<std::shared_ptr<ServerPartyLeaderboardRoomPlayerData>>& sorted)
{
    // There can be fewer elements than players when rows could not be created, so both sizes bound
    // the loop.
    for (std::size_t k = 0; k < sorted.size() && k < _positionElements.size(); ++k) {
        const auto from = _playersListDrawed.find(sorted[k]->UserId);
        if (from == _playersListDrawed.end() || from->second == nullptr) {
            continue;
        }
        // The map is updated only when the element reports a change, so the next refresh starts
        // from where the player is really shown. _positionElements itself isn't reordered.
        if (from->second->ChangeLeaderboardPosition(*_positionElements[k])) {
            from->second = _positionElements[k];
        }
    }
}

/*
 * Shows one race participant as a row with a user card, tasks, score and removed tasks. Attach
 * puts the component on a template's copy and finds its parts by node name, Init binds the row to
 * a user and the current race, and Refresh writes the numbers. Init ends with a Refresh, and later
 * Refresh calls reuse the race and user that Init stored, so a change of race reaches the row only
 * through another Init.
 */
#include "UI/Screens/Chat/ChatJournalItemView.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/UserView.h"
#include "UI/Screens/Chat/ChatUserGotoBubble.h"
#include "UI/Screens/Community/CommunityParticipantContent.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/AllUsers.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

std::shared_ptr<RacingCommunity> PlayersRace()
{
    return Game::User != nullptr && Game::User->GlobalRacing != nullptr ? Game::User->GlobalRacing->MyRacingCommunity()
                                                                        : nullptr;
}

std::shared_ptr<UserCommunity> JournalCommunity()
{
    return Game::User != nullptr && Game::User->Communities != nullptr ? Game::User->Communities->Community() : nullptr;
}

void SetNumber(const engine::Handle<engine::Text>& label, const std::string& value)
{
    if (engine::Text* shown = label.Get()) {
        shown->SetText(value);
    }
}

} // namespace

ChatJournalItemView& ChatJournalItemView::Attach(engine::GameObject& root)
{
    if (auto* existing = root.GetComponent<ChatJournalItemView>()) {
        return *existing;
    }
    auto& row = root.AddComponent<ChatJournalItemView>();
    row.userView = CommunityParticipantContent::PlayerCard(WindowLayout::Node(root, "userView"));
    row.txt_tasks = WindowLayout::TextAt(root, "txt_tasks");
    row.txt_score = WindowLayout::TextAt(root, "txt_score");
    row.txt_deleted = WindowLayout::TextAt(root, "txt_deleted");
    row.button = WindowLayout::BasicButtonAt(root, "button");
    if (engine::GameObject* anchor = WindowLayout::Node(root, "hintPosition")) {
        row.hintPosition = &engine::RectTransform::Ensure(*anchor);
    }
    return row;
}

void ChatJournalItemView::Init(const std::string& uid, ChatUserGotoBubble* gotoBubble)
{
    Race = PlayersRace();
    // Stored before the early return, so the journal's search by uid finds this row even when
    // there is no race or community to show.
    UserId = uid;
    const auto community = JournalCommunity();
    if (community == nullptr || Race == nullptr) {
        return;
    }
    // A repeated Init must not leave the click for the previous user in place, so the listeners
    // and the subscription are dropped first.
    if (BasicButton* row = button.Get()) {
        row->RemoveAllClickListeners();
    }
    _click.Dispose();
    _goTo = false;
    const auto participant = Race->GetUser(uid);
    User = participant != nullptr ? participant->User() : nullptr;
    // The user is sought in the race, then in the community, then among all users; a fake one
    // stands in when these fail, so the card still has something to show.
    if (User == nullptr) {
        User = community->GetUserData(uid);
    }
    if (User == nullptr && Game::AllUsers != nullptr) {
        User = Game::AllUsers->GetByUid(uid);
    }
    if (User == nullptr && Game::AllUsers != nullptr) {
        GameLogger::warning("Can't find user " + uid + ". Creating fake user for chat");
        User = Game::AllUsers->CreateFakeUser();
    }
    // Only another, real user can be opened from the row; for the player and for fake users no
    // click is subscribed and HasGoTo stays false.
    if (User != nullptr && !User->IsCurrent() && !User->IsFake() && button) {
        _goTo = true;
        engine::Handle<ChatUserGotoBubble> bubble(gotoBubble);
        _click = button->onClick().Subscribe([this, bubble](engine::Unit) {
            if (bubble) {
                bubble->Init(User, hintPosition.Get());
            }
        });
    }
    Refresh();
}

void ChatJournalItemView::Refresh()
{
    const auto participant = Race != nullptr ? Race->GetUser(UserId) : nullptr;
    if (participant == nullptr) {
        return;
    }
    const int tasks = participant->TasksCount();
    // The allowed number never falls below the tasks already taken: with a base of 10, 3 tasks
    // give 3/10 and 12 tasks give 12/12.
    const int allowed = std::max(tasks, Race->MaxTasksCountBaseForUser());
    const UserChat* chat = Game::User->Communities != nullptr ? Game::User->Communities->Chat.get() : nullptr;
    const int removed = chat != nullptr ? chat->GetRacingLogDeletedCountUid(UserId) : 0;
    if (UserView* card = userView.Get(); card != nullptr && User != nullptr) {
        card->Init(User, UserView::UserDisplayOptions::All);
    }
    SetNumber(txt_tasks, std::to_string(tasks) + "/" + std::to_string(allowed));
    SetNumber(txt_score, std::to_string(participant->GetScore()));
    SetNumber(txt_deleted, std::to_string(removed));
}

/*
 * Fills the player column from the window's newspaper data, with the same choice between list and
 * single entry as the community column. Each entry gets a name, a score, an avatar and a click
 * that closes the newspaper and visits that player's farm. Init has to run first, because the
 * modes and the click rely on the window it remembers.
 */
#include "UI/Screens/Newspaper/NewspaperUserLeader.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Newspaper/NewspaperCommunityUserView.h"
#include "UI/Screens/Newspaper/NewspaperWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/AllUsers.h"
#include "User/Newspaper/UserNewspaper.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <iterator>
#include <memory>
#include <string>

namespace {

std::string NewspaperLeaderName(const ServerUserInfo& user)
{
    // The blank is added only with a last name, so a lone first name has no trailing space.
    return user.LastName.empty() ? user.FirstName : user.FirstName + " " + user.LastName;
}

} // namespace

NewspaperUserLeader* NewspaperUserLeader::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* made = node->GetComponent<NewspaperUserLeader>()) {
        return made;
    }
    auto& column = node->AddComponent<NewspaperUserLeader>();
    column.FindParts(*node, "sngleUser", "users", "newspaper_column_user_leader_title");
    return &column;
}

void NewspaperUserLeader::Init(NewspaperWindow& window)
{
    Window = &window;
    const UserNewspaper* newspaper = window.userNewspaper.get();
    if (newspaper == nullptr) {
        return;
    }
    if (newspaper->HasUserLeaders) {
        MultiUserMode();
    }
    // Runs after the list mode on purpose of order: with both flags set, the single entry replaces
    // the list.
    if (newspaper->HasUserLeader) {
        SingleUserMode();
    }
}

void NewspaperUserLeader::MultiUserMode()
{
    const UserNewspaper& newspaper = *Window->userNewspaper;
    ShowList(newspaper.UserLeaders.size(), [this, &newspaper](NewspaperCommunityUserView& entry, std::size_t i) {
        // ShowList passes only indexes below the leader count, so stepping from the beginning
        // stays within the container.
        FillUserView(entry, std::next(newspaper.UserLeaders.begin(), static_cast<std::ptrdiff_t>(i))->second);
    });
}

void NewspaperUserLeader::SingleUserMode()
{
    const ServerNewspaperUserLeader& leader = Window->userNewspaper->UserLeader;
    if (NewspaperCommunityUserView* single = ShowSingle()) {
        FillUserView(*single, leader);
    }
    SetArticle(leader.Text);
}

void NewspaperUserLeader::FillUserView(NewspaperCommunityUserView& entry, const ServerNewspaperUserLeader& leader)
{
    const std::string name = leader.User ? NewspaperLeaderName(*leader.User) : std::string();
    WindowLayout::SetText(entry.clanUserName, name);
    entry.SetScore(leader.Score ? &*leader.Score : nullptr);
    // The initials stand until the picture comes, and for good when it has none.
    if (leader.User && entry.avatar) {
        // Set before the load below starts; the other way round, the initials could cover a
        // picture that arrived at once.
        entry.avatar->SetSprite(IconStandIn::SpriteOf(IconStandIn::PLAYER_KIND, name, leader.User->Uid));
    }
    if (leader.User && !leader.User->AvatarURL.empty() && entry.avatar) {
        AssetManagerCache* cache = Game::AllUsers ? &Game::AllUsers->Cache : nullptr;
        IconPlacer::LoadTexture(entry.avatar.Get(), leader.User->AvatarURL, cache, false).Done([] {},
            [](const std::exception_ptr&) {});
    }
    engine::Handle<NewspaperUserLeader> self(this);
    // The whole leader record is copied into the handler, since a click can come after the
    // newspaper data has been replaced.
    entry.SetOnClick([self, leader] {
        if (NewspaperUserLeader* column = self.Get()) {
            column->OpenLeadUser(leader);
        }
    });
}

void NewspaperUserLeader::OpenLeadUser(const ServerNewspaperUserLeader& leader)
{
    NewspaperWindow* window = Window.Get();
    // A record without a user has nobody to visit, so the newspaper then stays open.
    if (window == nullptr || !leader.User) {
        return;
    }
    window->DispatchWindowAction();
    window->Close();
    // The visited player is made from the leader's record, not taken into the cache of players.
    std::shared_ptr<UserData> player = Game::AllUsers != nullptr ? Game::AllUsers->CreateUser(*leader.User, false) : nullptr;
    if (Game* game = Game::Instance(); game != nullptr && player != nullptr) {
        // GoToUserFarm gets a raw pointer, so the otherwise empty continuation captures the shared
        // pointer and keeps the player alive while the visit is being set up.
        game->GoToUserFarm(player.get()).Then([player] {}).Done([] {}, [](const std::exception_ptr&) {});
    }
}

/*
 * Fills the community column from the window's newspaper data, using the single and list modes of
 * the base column. Init remembers the window and picks the mode; both modes pass their records to
 * the same fill step, which draws an entry and sets its click. A click goes back through the
 * remembered window, so Init has to run before the modes or a click can do anything.
 */
#include "UI/Screens/Newspaper/NewspaperCmmunityLeader.h"

#include "Game.h"
#include "UI/Screens/Newspaper/NewspaperCommunityUserView.h"
#include "UI/Screens/Newspaper/NewspaperWindow.h"
#include "User/Communities/CommunityBySearch.h"
#include "User/Newspaper/UserNewspaper.h"

#include "engine/scene/GameObject.h"

#include <iterator>

NewspaperCmmunityLeader* NewspaperCmmunityLeader::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* made = node->GetComponent<NewspaperCmmunityLeader>()) {
        return made;
    }
    auto& column = node->AddComponent<NewspaperCmmunityLeader>();
    column.FindParts(*node, "sngleClan", "clans", "newspaper_column_community_leader_title");
    return &column;
}

void NewspaperCmmunityLeader::Init(NewspaperWindow& window)
{
    Window = &window;
    const UserNewspaper* newspaper = window.userNewspaper.get();
    if (newspaper == nullptr) {
        return;
    }
    // The two checks are independent and their order matters: when both flags are set, the single
    // mode runs last, hides the list again and leaves the current leader on show.
    if (newspaper->HasCommunityLeaders) {
        MultiClanMode();
    }
    if (newspaper->HasCommunityLeader) {
        SingleClanMode();
    }
}

void NewspaperCmmunityLeader::MultiClanMode()
{
    const UserNewspaper& newspaper = *Window->userNewspaper;
    // The leaders are held as key and value pairs, so entry i is reached by stepping i places from
    // the beginning; i = 2 takes the third pair. ShowList calls the filler before it returns and
    // only with i below the count, which keeps the step in range and the captured reference valid.
    ShowList(newspaper.CommunityLeaders.size(), [this, &newspaper](NewspaperCommunityUserView& entry, std::size_t i) {
        FillClanView(entry, &std::next(newspaper.CommunityLeaders.begin(), static_cast<std::ptrdiff_t>(i))->second);
    });
}

void NewspaperCmmunityLeader::SingleClanMode()
{
    const ServerNewspaperCommunityLeader& leader = Window->userNewspaper->CommunityLeader;
    if (NewspaperCommunityUserView* single = ShowSingle()) {
        FillClanView(*single, &leader);
    }
    SetArticle(leader.Text);
}

void NewspaperCmmunityLeader::FillClanView(NewspaperCommunityUserView& entry, const ServerNewspaperCommunityLeader* leader)
{
    if (leader == nullptr) {
        return;
    }
    entry.ShowCommunity(NewspaperCommunityUserView::ReadCommunity(leader->communityBySearch));
    entry.SetScore(leader->Score ? &*leader->Score : nullptr);
    SetArticle(leader->Text);
    // Read back from the entry after ShowCommunity, so the click leads to the same community whose
    // name and emblem are shown. The id is copied because the handler outlives this call.
    const std::string id = entry.Community != nullptr ? entry.Community->Id : std::string();
    engine::Handle<NewspaperCmmunityLeader> self(this);
    entry.SetOnClick([self, id] {
        if (NewspaperCmmunityLeader* column = self.Get()) {
            column->OpenLeadCommunity(id);
        }
    });
}

void NewspaperCmmunityLeader::OpenLeadCommunity(const std::string& id)
{
    NewspaperWindow* window = Window.Get();
    if (window == nullptr) {
        return;
    }
    window->DispatchWindowAction();
    NewspaperWindow::GoToCommunity(id, nullptr);
}

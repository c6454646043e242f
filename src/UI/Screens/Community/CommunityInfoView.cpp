/*
 * Draws one community into named child nodes and runs its main button. On builds the view and
 * Setup finds its nodes, then Init stores the shared community and redraws members, texts, emblem,
 * trophy totals and button. A press goes through OnBtnClick, which picks entering or leaving, a
 * request, or a message box. While enabled, the view listens to the player's communities: one
 * handler copies a matching server record into the shown object, the other redraws it or moves to
 * the search bookmark. Callbacks that finish later hold a handle to the view, so they do nothing
 * once it is gone.
 */
#include "UI/Screens/Community/CommunityInfoView.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/LabelValueView.h"
#include "UI/General/VerticalScrollList.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Community/CommunityParticipantContent.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/Community/InfoScreenCommunityExtensions.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace {

UserCommunities* InfoViewCommunities() { return Game::User != nullptr ? Game::User->Communities.get() : nullptr; }

// Null while the player has no community, and also while no user data is there.
std::shared_ptr<UserCommunity> InfoViewOwn()
{
    const UserCommunities* communities = InfoViewCommunities();
    return communities != nullptr ? communities->Community() : nullptr;
}

// Falls back to 0 before the user or the level is there, so a community with a minimum level of 1
// or more counts as closed until then.
int InfoViewPlayerLevel() { return Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0; }

// Leaving is drawn as the warning it is, not in the enter button's go-ahead green.
constexpr engine::Color LEAVE_COLOR{0.80f, 0.25f, 0.20f, 1};

// Used just for the members text, which reads for example "12/0" while the static data is missing.
// Whether there is room to enter is asked of HaveSlotsToEnter instead.
int InfoViewMaxUsers()
{
    return Game::Static != nullptr && Game::Static->CommunitiesData != nullptr ? Game::Static->CommunitiesData->MaxUsers : 0;
}

} // namespace

// Adds a new component at each call without looking for an existing one, so call it once per node.
CommunityInfoView* CommunityInfoView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<CommunityInfoView>();
    view.Setup();
    return &view;
}

LabelValueView* CommunityInfoView::Row(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& row = node->AddComponent<LabelValueView>();
    row.textName = WindowLayout::TextAt(*node, "textName");
    row.textValue = WindowLayout::TextAt(*node, "textValue");
    return &row;
}

// Runs before the first Init, which fills the handles found here. Later methods check each handle
// before using it.
void CommunityInfoView::Setup()
{
    engine::GameObject& root = GetGameObject();
    searchScroll = WindowLayout::Node(root, "searchScroll");
    VerticalScrollList::Setup(searchScroll.Get(), searchScroll ? WindowLayout::Node(*searchScroll, "content") : nullptr, VerticalScrollList::ROW_SPACING);
    comm_name = WindowLayout::TextAt(root, "comm_name");
    description = WindowLayout::TextAt(root, "description");
    emblemView = CommunityEmblemView::On(WindowLayout::Node(root, "emblemView"));
    participants = Row(WindowLayout::Node(root, "participants"));
    language = Row(WindowLayout::Node(root, "language"));
    type = Row(WindowLayout::Node(root, "type"));
    min_level = Row(WindowLayout::Node(root, "min_level"));
    protocol = Row(WindowLayout::Node(root, "protocol"));
    // The order of the children under "cups" matters: Init uses a cup's position as its index into
    // the league statistics.
    if (engine::GameObject* places = WindowLayout::Node(root, "cups")) {
        for (engine::GameObject* cup : places->Children()) {
            cups.emplace_back(Row(cup));
        }
    }
    btn_enter = WindowLayout::ButtonAt(root, "btn_enter");
    btn_edit = WindowLayout::ButtonAt(root, "btn_edit");
    // The edit button is subscribed once here, while DrawButton renews the subscription of the
    // main button at each redraw.
    if (ButtonText* edit = btn_edit.Get()) {
        edit->SetText(Utils::Localize("community_edit"));
        _clicks.Add(edit->onClick().Subscribe([this](engine::Unit) { onEditClick(); }));
    }
}

void CommunityInfoView::OnEnable()
{
    // Cleared first so that enabling the view again can't leave two subscriptions, which would
    // redraw twice for each update.
    _modelEvents.Clear();
    if (UserCommunities* communities = InfoViewCommunities()) {
        _modelEvents.Add(communities->OnUpdatedDifferentCommunity.Subscribe(
            [this](const ServerCommunity& record) { OnUpdatedDifferentCommunity(record); }));
        _modelEvents.Add(communities->Updated.Subscribe([this] { OnUpdated(); }));
    }
}

void CommunityInfoView::OnDisable() { _modelEvents.Clear(); }

void CommunityInfoView::OnDestroy()
{
    _modelEvents.Dispose();
    _clicks.Dispose();
    _enterClick.Dispose();
}

// Called again by OnUpdated for the same community, so every step must be repeatable. With null
// the view forgets its community and returns, leaving the earlier texts drawn; the button handlers
// check for null and then do nothing.
void CommunityInfoView::Init(std::shared_ptr<UserCommunity> community)
{
    Community = std::move(community);
    if (Community == nullptr) {
        return;
    }
    FillMembers();
    WindowLayout::SetText(comm_name, Community->Name);
    WindowLayout::SetText(description, Community->Description);
    if (CommunityEmblemView* shown = emblemView.Get()) {
        // The emblem view keeps this pointer without owning it; the shared pointer in Community
        // keeps the emblem alive.
        shown->Init(&Community->Emblem);
    }
    const std::pair<LabelValueView*, std::pair<const char*, std::string>> facts[] = {
        {participants.Get(), {"community_participants", std::to_string(Community->Count) + "/" + std::to_string(InfoViewMaxUsers())}},
        {language.Get(), {"community_language", Community->LanguageName()}},
        {type.Get(), {"community_type", Community->TypeName()}},
        {min_level.Get(), {"community_min_level", std::to_string(Community->MinLevel)}},
        {protocol.Get(), {"community_protocol", Community->ProtocolName()}},
    };
    // A row whose node wasn't found is skipped and the others are still filled.
    for (const auto& [row, fact] : facts) {
        if (row != nullptr) {
            row->Init(Utils::Localize(fact.first), fact.second);
        }
    }
    // Each cup shows one finishing place summed over all leagues. With statistics {1, 0, 2} and
    // {3, 1}, the cups show 4, 1 and 2: the second league has no third entry and adds 0.
    for (std::size_t place = 0; place < cups.size(); ++place) {
        int total = 0;
        for (const LeagueTrophies& league : Community->Trophies) {
            total += place < league.LeagueStatistic.size() ? league.LeagueStatistic[place] : 0;
        }
        if (LabelValueView* cup = cups[place].Get()) {
            cup->Init("", std::to_string(total));
        }
    }
    DrawButton();
}

// Rebuilds the whole list from Community, which must not be null here. If the row template can't
// be loaded, the list stays empty, as the old rows are already gone.
void CommunityInfoView::FillMembers()
{
    engine::GameObject* content = searchScroll ? WindowLayout::Node(*searchScroll, "content") : nullptr;
    if (content == nullptr) {
        return;
    }
    // Old rows go before new ones are made; otherwise each redraw would append a second set of
    // members.
    for (engine::GameObject* old : content->Children()) {
        engine::Object::DestroyImmediate(old);
    }
    const std::optional<engine::Template> row = WindowTemplates::Load(CommunityParticipantContent::TEMPLATE);
    if (!row) {
        return;
    }
    // Players still waiting for confirmation are left out of the list.
    for (const std::shared_ptr<CommunityParticipant>& member : Community->Participants) {
        if (member == nullptr || member->IsAwaitConfirm()) {
            continue;
        }
        engine::GameObject& made = row->Instantiate(content);
        if (CommunityParticipantContent* shown = CommunityParticipantContent::On(&made, true)) {
            shown->SetData(member);
        }
    }
    // searchScroll needs no check here, since content was found through it.
    VerticalScrollList::Refresh(searchScroll->GetComponent<engine::ScrollRect>());
}

// Reads the rows from the node tree, not from a stored list, so the result always matches the last
// FillMembers. Children without the row component are passed over.
std::vector<CommunityParticipantContent*> CommunityInfoView::Rows() const
{
    std::vector<CommunityParticipantContent*> rows;
    engine::GameObject* content = searchScroll ? WindowLayout::Node(*searchScroll, "content") : nullptr;
    if (content != nullptr) {
        for (engine::GameObject* child : content->Children()) {
            if (auto* row = child->GetComponent<CommunityParticipantContent>()) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

// Sets text, colour, enabled state and click of the main button, and shows the edit button only to
// a member of this community with edit rights. Needs a non-null Community, which Init has checked.
void CommunityInfoView::DrawButton()
{
    ButtonText* enter = btn_enter.Get();
    if (enter == nullptr) {
        return;
    }
    const std::shared_ptr<UserCommunity> own = InfoViewOwn();
    if (Community->IsCurrentUserCommunity()) {
        enter->SetText(Utils::Localize("community_exit"));
        _enterEnabled = true;
        const std::shared_ptr<CommunityParticipant> me = Game::User != nullptr ? Community->GetParticipantByUid(Game::User->Uid()) : nullptr;
        WindowLayout::SetActive(btn_edit ? &btn_edit->GetGameObject() : nullptr, me != nullptr && me->CanEditCommunity());
    } else {
        WindowLayout::SetActive(btn_edit ? &btn_edit->GetGameObject() : nullptr, false);
        enter->SetText(Utils::Localize(Community->Type == COMMUNITY_TYPE_REQUEST ? "community_request" : "community_enter"));
        const std::string uid = Game::User != nullptr ? Game::User->Uid() : std::string();
        // Entering needs all of these: no community of one's own, a high enough level, a free slot
        // and, for the request type, no running wait from an earlier request. At level 9 a minimum
        // of 10 disables the button, at level 10 it passes.
        _enterEnabled = own == nullptr && InfoViewPlayerLevel() >= Community->MinLevel && Community->HaveSlotsToEnter()
            && (Community->Type != COMMUNITY_TYPE_REQUEST || Community->GetTtlForUid(uid) <= 0);
    }
    if (auto* image = enter->GetGameObject().GetComponent<engine::Image>()) {
        // The else case matters as the same button is reused: after leaving, it has to get its art
        // colour back.
        image->SetColor(Community->IsCurrentUserCommunity() ? LEAVE_COLOR : image->ArtColor());
    }
    Utils::SetEnabled(&enter->GetGameObject(), _enterEnabled);
    // The earlier subscription is dropped at each redraw, so one press runs OnBtnClick once
    // however often the view was drawn.
    _enterClick.Dispose();
    _enterClick = enter->onClick().Subscribe([this](engine::Unit) { OnBtnClick(); });
}

// Checks the conditions afresh and doesn't read _enterEnabled. The order decides which message
// wins: belonging to another community comes before a full one, and both come before the
// community's type.
void CommunityInfoView::OnBtnClick()
{
    WindowsController* windows = Boxes();
    if (Community == nullptr || windows == nullptr) {
        return;
    }
    const std::shared_ptr<UserCommunity> own = InfoViewOwn();
    const bool mine = Community->IsCurrentUserCommunity();
    if (own != nullptr && !mine) {
        InfoScreenCommunityExtensions::OfCommunityAttentionEnter(*windows);
    } else if (!Community->HaveSlotsToEnter() && !mine) {
        // The member's own community is exempt, so a full community can still be left.
        InfoScreenCommunityExtensions::OfCommunityAttentionFull(*windows);
    } else if (Community->Type == COMMUNITY_TYPE_EVERYONE || mine) {
        OnEnterExitClick();
    } else if (Community->Type == COMMUNITY_TYPE_INVITE) {
        OnInviteClick();
    } else if (Community->Type == COMMUNITY_TYPE_REQUEST) {
        const std::int32_t until = Community->GetTtlForUid(Game::User != nullptr ? Game::User->Uid() : std::string());
        if (until < 1) {
            OnRequestClick();
        } else {
            InfoScreenCommunityExtensions::OfCommunityDeniedRequest(
                *windows, TextFormatting::GetCharNumericTime(until - GameTime::Now(), true, -1, false));
        }
    }
}

// Leaves after a confirming question, or enters at once if the level suffices. On success the
// window changes bookmark; on failure nothing is shown and the view stays as it is.
void CommunityInfoView::OnEnterExitClick()
{
    WindowsController* windows = Boxes();
    UserCommunities* communities = InfoViewCommunities();
    if (windows == nullptr || communities == nullptr || Community == nullptr) {
        return;
    }
    engine::Handle<CommunityInfoView> self(this);
    // Makes the success callback for a bookmark. It looks the view up again when it runs, as the
    // view may have been destroyed while the query was under way.
    const auto goTo = [self](int bookmark) {
        return [self, bookmark] {
            if (CommunityInfoView* view = self.Get(); view != nullptr && view->Window != nullptr) {
                view->Window->OnBookmarkClick(bookmark);
            }
        };
    };
    if (Community->IsCurrentUserCommunity()) {
        // The question holds its own reference, so the answer applies to the community that was
        // shown when it was asked, even if the view has moved on to another.
        std::shared_ptr<UserCommunity> leaving = Community;
        InfoScreenCommunityExtensions::OfQuestion(*windows, "attention", "community_exit_commit", [leaving, goTo] {
            // Looked up again on confirmation instead of captured, since time passes before the
            // player answers.
            if (UserCommunities* mine = InfoViewCommunities()) {
                mine->ExitCommunity(*leaving).Done(goTo(CommunityWindow::BOOKMARK_SEARCH), [](const std::exception_ptr&) {});
            }
        });
        return;
    }
    if (InfoViewPlayerLevel() < Community->MinLevel) {
        InfoScreenCommunityExtensions::OfCommunityLevelLow(*windows);
        return;
    }
    communities->EnterCommunity(*Community).Done(goTo(CommunityWindow::BOOKMARK_NEW_OR_INFO), [](const std::exception_ptr&) {});
}

void CommunityInfoView::OnRequestClick()
{
    WindowsController* windows = Boxes();
    if (windows == nullptr || Community == nullptr) {
        return;
    }
    if (InfoViewPlayerLevel() < Community->MinLevel) {
        InfoScreenCommunityExtensions::OfMessage(*windows, "attention", "community_level_low");
        return;
    }
    engine::Handle<CommunityInfoView> self(this);
    // The confirmation box opens only if the view still exists when the reply comes; a failed
    // request is passed over silently.
    UserCommunities::Request(Community->Id).Done(
        [self] {
            const CommunityInfoView* view = self.Get();
            if (WindowsController* open = view != nullptr ? view->Boxes() : nullptr) {
                InfoScreenCommunityExtensions::OfMessage(*open, "community_request_title", "community_request_attention");
            }
        },
        [](const std::exception_ptr&) {});
}

void CommunityInfoView::OnInviteClick()
{
    if (WindowsController* windows = Boxes()) {
        InfoScreenCommunityExtensions::OfMessage(*windows, "not_available", "community_invite_attention");
    }
}

// The owning window's controller comes first; the game-wide one serves a view used without a
// window.
WindowsController* CommunityInfoView::Boxes() const { return Window != nullptr ? Window->Windows() : Game::Windows(); }

void CommunityInfoView::onEditClick()
{
    if (Window != nullptr) {
        Window->ShowEditUserCommunity();
    }
}

// Records for other communities are ignored by id. This only changes the data; drawing is done by
// OnUpdated.
void CommunityInfoView::OnUpdatedDifferentCommunity(const ServerCommunity& record)
{
    if (Community == nullptr || record.Id != Community->Id) {
        return;
    }
    try {
        Community->Update(record);
    } catch (const std::exception& error) {
        // A record that can't be applied is logged here, so the exception doesn't reach the code
        // that raised the event.
        GameLogger::error(std::string("[CommunityInfoView] community record not applied: ") + error.what());
    }
}

void CommunityInfoView::OnUpdated()
{
    if (Community == nullptr) {
        return;
    }
    const bool listed = Game::User != nullptr && Community->GetParticipantByUid(Game::User->Uid()) != nullptr;
    // No community of one's own while the shown one still lists the player means the membership
    // has just ended, so the view gives way to the search. Without the listed check, a player who
    // is merely browsing would be sent there at every update.
    if (InfoViewOwn() == nullptr && listed && Window != nullptr) {
        Window->OnBookmarkClick(CommunityWindow::BOOKMARK_SEARCH);
        return;
    }
    // Init takes its pointer by value, so passing the member itself is fine: the copy is what gets
    // moved from.
    Init(Community);
}

/*
 * Runs the community window: it finds its views and buttons in the layout, wires them up, and
 * shows one content view at a time. Navigation goes through Activate, which hides the listed views
 * and the back button before showing the requested one, so a method that wants a back button must
 * ask for it after activating. Bookmark clicks pick between the player's own community or a
 * creation draft, the rewards and the search list. The player's community is read afresh from the
 * shared user model at each decision, and the model's update signal refreshes the icons and the
 * rating lock. Requests that may finish late hold a handle to the window instead of a bare
 * pointer.
 */
#include "UI/Screens/Community/CommunityWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Community/CommunityEditEmblemView.h"
#include "UI/Screens/Community/CommunityEditParticipantBubbleView.h"
#include "UI/Screens/Community/CommunityEditView.h"
#include "UI/Screens/Community/CommunityInfoView.h"
#include "UI/Screens/Community/CommunityLanguagesView.h"
#include "UI/Screens/Community/CommunityRewardsView.h"
#include "UI/Screens/Community/CommunityRolesView.h"
#include "UI/Screens/Community/CommunitySearchView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityBySearch.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

// Gives null while no user is loaded, so callers have to test the result before using it.
UserCommunities* CommunityWindowModel() { return Game::User != nullptr ? Game::User->Communities.get() : nullptr; }

} // namespace

CommunityWindow* CommunityWindow::Of(bool needOpenTab)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, needOpenTab) : nullptr;
}

CommunityWindow* CommunityWindow::Of(WindowsController& windows, bool needOpenTab)
{
    return windows.ScreenChange<CommunityWindow>(
        false, [needOpenTab](CommunityWindow& window) { window.Init(needOpenTab); }, true);
}

WindowsController* CommunityWindow::Windows() const { return Controller ? Controller.Get() : Game::Windows(); }

// Loads the community first and opens the window only once the data has arrived. The window is
// opened with Of(false), so no bookmark's view is shown ahead of the info view.
engine::Promise<void> CommunityWindow::OfCommunity(const std::string& communityId)
{
    engine::Promise<void> shown;
    UserCommunities* communities = CommunityWindowModel();
    if (communities == nullptr) {
        shown.Reject();
        return shown;
    }
    communities->GetCommunityInfo(communityId)
        .Then([shown](const std::shared_ptr<UserCommunity>& community) mutable {
            // Neither a null community nor a refused window throws here; both just leave the
            // promise pending, and the Finally step below turns that into a rejection.
            if (community != nullptr) {
                if (CommunityWindow* window = Of(false)) {
                    window->ShowCommunityInfo(community);
                    shown.Resolve();
                }
            }
        })
        .Finally([shown]() mutable {
            // Runs after success and failure alike. The pending test keeps a promise that was
            // already resolved above from being rejected, while a failed request, a null community
            // or a refused window still gives the caller an answer.
            if (shown.IsPending()) {
                shown.Reject();
            }
        })
        .Done([] {}, [](const std::exception_ptr&) {});
    return shown;
}

// Null means that the player is in no community or that no user model exists; the window treats
// both the same way.
std::shared_ptr<UserCommunity> CommunityWindow::Own()
{
    const UserCommunities* communities = CommunityWindowModel();
    return communities != nullptr ? communities->Community() : nullptr;
}

// Collects the layout nodes into handles. Init and the Show methods read these handles, so this
// has to run before them.
void CommunityWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    WindowLayout::AddCloser(*this);
    title = WindowLayout::TextAt(root, "title");
    btn_back = WindowLayout::ButtonAt(root, "btn_back");
    IconCommunityExists = WindowLayout::Node(root, "IconCommunityExists");
    IconCommunityNotExists = WindowLayout::Node(root, "IconCommunityNotExists");
    if (engine::GameObject* list = WindowLayout::Node(root, "bookmarks")) {
        // The order of the children matters: a bookmark's index is compared with the BOOKMARK_
        // constants, so the layout has to list info, rating, search. A child without a button
        // still takes its place in the list as a null handle, which keeps the later indexes right.
        for (engine::GameObject* node : list->Children()) {
            bookmarks.emplace_back(WindowLayout::ButtonAt(*node, node->Name()));
        }
    }
    contentSearch = CommunitySearchView::On(WindowLayout::Node(root, "contentSearch"));
    contentEdit = CommunityEditView::On(WindowLayout::Node(root, "contentEdit"));
    contentInfo = CommunityInfoView::On(WindowLayout::Node(root, "contentInfo"));
    contentEditEmblem = CommunityEditEmblemView::On(WindowLayout::Node(root, "contentEditEmblem"), this);
    contentLanguages = CommunityLanguagesView::On(WindowLayout::Node(root, "contentLanguages"), this);
    contentRoles = CommunityRolesView::On(WindowLayout::Node(root, "contentRoles"), this);
    contentRewards = CommunityRewardsView::On(WindowLayout::Node(root, "contentRewards"));
    editParticipantBubble = CommunityEditParticipantBubbleView::On(WindowLayout::Node(root, "editParticipantBubble"), this);
}

// Prepares the window for use after OnAwake has filled the handles: links the views back to the
// window, labels and subscribes the bookmarks, then optionally opens a tab and starts listening to
// the model.
void CommunityWindow::Init(bool needOpenTab)
{
    WindowLayout::SetActive(btn_back ? &btn_back->GetGameObject() : nullptr, false);
    // Search, edit and info receive their window here, whereas the emblem, languages, roles and
    // bubble views were given it in OnAwake.
    if (CommunitySearchView* view = contentSearch.Get()) {
        view->Window = this;
    }
    if (CommunityEditView* view = contentEdit.Get()) {
        view->Window = this;
    }
    if (CommunityInfoView* view = contentInfo.Get()) {
        view->Window = this;
    }
    // The list that HideAllContents walks. A view missing from it would stay visible under the
    // next one; the participant bubble is not part of it and so is not switched by Activate.
    Contents = {engine::Handle<engine::Component>(contentSearch.Get()), engine::Handle<engine::Component>(contentEdit.Get()),
        engine::Handle<engine::Component>(contentInfo.Get()), engine::Handle<engine::Component>(contentEditEmblem.Get()),
        engine::Handle<engine::Component>(contentLanguages.Get()), engine::Handle<engine::Component>(contentRoles.Get()),
        engine::Handle<engine::Component>(contentRewards.Get())};
    // Any missing link on the way to the "Community" entity leaves the title blank instead of
    // failing.
    const auto entity = Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get("Community") : nullptr;
    WindowLayout::SetText(title, entity != nullptr ? entity->Name() : std::string());
    static constexpr const char* BOOKMARK_KEYS[] = {"community_bookmark_info", "community_bookmark_rating", "community_bookmark_search"};
    for (int i = 0; i < static_cast<int>(bookmarks.size()); ++i) {
        BasicButton* bookmark = bookmarks[i].Get();
        if (bookmark == nullptr) {
            continue;
        }
        // The index test protects BOOKMARK_KEYS, which has three entries; a fourth bookmark would
        // stay clickable but keep its layout caption.
        if (auto* labelled = dynamic_cast<ButtonText*>(bookmark); labelled != nullptr && i < 3) {
            labelled->SetText(Utils::Localize(BOOKMARK_KEYS[i]));
        }
        // The index is captured by value, so each handler keeps its own bookmark number after the
        // loop ends.
        _clicks.Add(bookmark->onClick().Subscribe([this, i](engine::Unit) {
            PlaySoundBookmarkClick();
            OnBookmarkClick(i);
        }));
        // The layout position counts as the selected position. It has to be recorded before the
        // first OnBookmarkClick, which moves the buttons; reading it later would store an already
        // shifted x.
        bookmarkActivePositions[bookmark] = engine::RectTransform::Ensure(bookmark->GetGameObject()).AnchoredPosition().x;
    }
    // Without needOpenTab the caller picks the view, as OfCommunity does. In a new window
    // CurrentBookmark then stays BOOKMARK_NONE, so the first click on any bookmark is not taken
    // for a repeat.
    if (needOpenTab) {
        OnBookmarkClick(Own() != nullptr ? BOOKMARK_NEW_OR_INFO : BOOKMARK_SEARCH);
    }
    if (UserCommunities* communities = CommunityWindowModel()) {
        // Dropping the earlier subscription first means that a repeated Init leaves one listener
        // on the model, not two.
        _updated.Dispose();
        _updated = communities->Updated.Subscribe([this] { OnUpdate(); });
    }
    // The signal reports only later changes, so the present state is applied once by hand.
    OnUpdate();
}

// Brings the two icons and the rating lock in line with whether the player has a community. It
// leaves the open view as it is.
void CommunityWindow::OnUpdate()
{
    const bool inCommunity = Own() != nullptr;
    WindowLayout::SetActive(IconCommunityExists.Get(), inCommunity);
    WindowLayout::SetActive(IconCommunityNotExists.Get(), !inCommunity);
    // Guards the index: with fewer than two bookmarks there is no rating button to lock.
    if (bookmarks.size() > BOOKMARK_RATING) {
        if (BasicButton* rating = bookmarks[BOOKMARK_RATING].Get()) {
            rating->SetLock(!inCommunity, true, true);
        }
    }
}

// Selects a bookmark, moves the others aside and shows the matching view. A repeated click on the
// current bookmark does nothing, so code that needs to rebuild the same tab has to pass through
// BOOKMARK_NONE first.
void CommunityWindow::OnBookmarkClick(int bookmark)
{
    if (bookmark == CurrentBookmark) {
        return;
    }
    // Refused before CurrentBookmark changes, so the open tab and the bookmark positions stay as
    // they were and only the message appears.
    if (bookmark == BOOKMARK_RATING && Own() == nullptr) {
        Utils::ShowFloatingText(GetGameObject().GetTransform(), Utils::Localize("community_deny_bookmark_trophies"));
        return;
    }
    CurrentBookmark = bookmark;
    for (int i = 0; i < static_cast<int>(bookmarks.size()); ++i) {
        BasicButton* button = bookmarks[i].Get();
        if (button == nullptr) {
            continue;
        }
        engine::RectTransform& rect = engine::RectTransform::Ensure(button->GetGameObject());
        // Computed from the recorded position and not from the current one, so shifts don't add up
        // over several clicks. With a recorded x of 100, the button stands at 100 when selected
        // and at 130 otherwise, however often the tabs change.
        const float x = bookmarkActivePositions[button] + (i == bookmark ? 0 : BOOKMARK_SHIFT);
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    }
    switch (bookmark) {
    case BOOKMARK_SEARCH:
        ShowSearch();
        break;
    case BOOKMARK_RATING:
        ShowRating();
        break;
    case BOOKMARK_NEW_OR_INFO:
        if (std::shared_ptr<UserCommunity> own = Own()) {
            ShowCommunityInfo(std::move(own));
        } else {
            ShowNew();
        }
        break;
    // BOOKMARK_NONE ends here: every bookmark has been shifted aside and the visible view is left
    // alone.
    default:
        break;
    }
}

void CommunityWindow::Activate(const engine::Handle<engine::Component>& content)
{
    HideAllContents();
    if (engine::Component* view = content.Get()) {
        view->GetGameObject().SetActive(true);
    }
}

void CommunityWindow::HideAllContents()
{
    for (const auto& content : Contents) {
        if (engine::Component* view = content.Get()) {
            view->GetGameObject().SetActive(false);
        }
    }
    // Each view starts without a back button; hiding it here keeps the previous view's action from
    // staying on screen.
    WindowLayout::SetActive(btn_back ? &btn_back->GetGameObject() : nullptr, false);
}

void CommunityWindow::ShowNew()
{
    Activate(engine::Handle<engine::Component>(contentEdit.Get()));
    // The random draft is created on the first visit and kept by the window, so returning to the
    // form shows the same draft and not a newly rolled one.
    if (NewCommunity == nullptr) {
        NewCommunity = UserCommunity::GetRandom();
    }
    if (CommunityEditView* view = contentEdit.Get()) {
        view->Init(NewCommunity);
    }
}

void CommunityWindow::ShowRating()
{
    Activate(engine::Handle<engine::Component>(contentRewards.Get()));
    if (CommunityRewardsView* view = contentRewards.Get()) {
        view->Init();
    }
}

void CommunityWindow::ShowSearch() { Activate(engine::Handle<engine::Component>(contentSearch.Get())); }

// Opens the edit view on the player's own community with a "save" button in the back button's
// place; without a community it falls back to the creation form.
void CommunityWindow::ShowEditUserCommunity()
{
    std::shared_ptr<UserCommunity> own = Own();
    if (own == nullptr) {
        ShowNew();
        return;
    }
    Activate(engine::Handle<engine::Component>(contentEdit.Get()));
    if (CommunityEditView* view = contentEdit.Get()) {
        view->Init(own);
    }
    ShowBackButton(Utils::Localize("save"), [this] {
        // Looked up again at the click, because the player may have left the community or lost the
        // user model since the form was opened.
        std::shared_ptr<UserCommunity> mine = Own();
        UserCommunities* communities = CommunityWindowModel();
        if (mine == nullptr || communities == nullptr) {
            return;
        }
        if (CommunityEditView* view = contentEdit.Get()) {
            // The form's values have to be read before UpdateCommunity is called, or the request
            // would be made without the latest edits.
            view->UpdateCommunityFromFields();
        }
        // The request may outlive the window; the handle then yields null and the reply is
        // dropped.
        engine::Handle<CommunityWindow> self(this);
        communities->UpdateCommunity(*mine).Done(
            [self] {
                if (CommunityWindow* window = self.Get()) {
                    if (std::shared_ptr<UserCommunity> updated = Own()) {
                        window->ShowCommunityInfo(std::move(updated));
                    }
                }
            },
            [](const std::exception_ptr&) {});
    });
}

void CommunityWindow::ShowRoles(std::shared_ptr<CommunityParticipant> participant)
{
    Activate(engine::Handle<engine::Component>(contentRoles.Get()));
    if (CommunityRolesView* view = contentRoles.Get()) {
        view->Init(std::move(participant));
    }
}

void CommunityWindow::ShowEditEmblem(const std::shared_ptr<UserCommunity>& community)
{
    Activate(engine::Handle<engine::Component>(contentEditEmblem.Get()));
    if (CommunityEditEmblemView* view = contentEditEmblem.Get(); view != nullptr && community != nullptr) {
        // The view receives the address of the emblem inside the community, not a shared pointer,
        // so the community has to stay alive for as long as the view uses it.
        view->Init(&community->Emblem);
    }
}

void CommunityWindow::ShowLanguages(std::shared_ptr<UserCommunity> community)
{
    Activate(engine::Handle<engine::Component>(contentLanguages.Get()));
    if (CommunityLanguagesView* view = contentLanguages.Get()) {
        view->Init(std::move(community));
    }
    ShowBackButton(Utils::Localize("back"), [this] {
        // Two steps on purpose: usually the info bookmark is already current, and a direct click
        // on it would return early. Resetting to BOOKMARK_NONE first lets the second call rebuild
        // the info view or the creation form.
        OnBookmarkClick(BOOKMARK_NONE);
        OnBookmarkClick(BOOKMARK_NEW_OR_INFO);
    });
}

void CommunityWindow::ShowCommunityInfo(std::shared_ptr<UserCommunity> community)
{
    Activate(engine::Handle<engine::Component>(contentInfo.Get()));
    if (CommunityInfoView* view = contentInfo.Get()) {
        view->Init(community);
    }
    // The player's own community gets no back button, since it is reached by its bookmark. For
    // another community the callback's shared pointer keeps the object alive until the click,
    // which frees it and returns to the search list.
    if (community != nullptr && !community->IsCurrentUserCommunity()) {
        ShowBackButton(Utils::Localize("back"), [this, community] {
            community->Free(false);
            ShowSearch();
        });
    }
}

void CommunityWindow::OnSelectCommunity(const CommunityBySearch& community)
{
    std::shared_ptr<UserCommunity> own = Own();
    // The player's own community is already in memory, so it is shown at once without a request.
    if (own != nullptr && own->Id == community.Id) {
        ShowCommunityInfo(std::move(own));
        return;
    }
    UserCommunities* communities = CommunityWindowModel();
    if (communities == nullptr) {
        return;
    }
    engine::Handle<CommunityWindow> self(this);
    communities->GetCommunityInfo(community.Id)
        .Done(
            [self](const std::shared_ptr<UserCommunity>& loaded) {
                if (CommunityWindow* window = self.Get(); window != nullptr && loaded != nullptr) {
                    window->ShowCommunityInfo(loaded);
                }
            },
            [](const std::exception_ptr&) {});
}

// Shows the button with a new caption and action. Call it after Activate, which would hide the
// button again.
void CommunityWindow::ShowBackButton(const std::string& text, std::function<void()> callback)
{
    ButtonText* back = btn_back.Get();
    if (back == nullptr) {
        return;
    }
    back->SetText(text);
    back->GetGameObject().SetActive(true);
    // Without this the previous action would stay subscribed, and one click would run both, for
    // example saving and going back.
    _backClick.Dispose();
    _backClick = back->onClick().Subscribe([this, callback = std::move(callback)](engine::Unit) {
        // The action may show a view that sets a new back button: hide first.
        if (ButtonText* shown = btn_back.Get()) {
            shown->GetGameObject().SetActive(false);
        }
        if (callback) {
            callback();
        }
    });
}

void CommunityWindow::PlaySoundClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

void CommunityWindow::PlaySoundBookmarkClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickBookmark();
    }
}

void CommunityWindow::OnDestroy()
{
    // These handlers capture the bare window pointer, and the model's signal can fire after the
    // window is gone, so they are released before the base class tears down.
    _updated.Dispose();
    _clicks.Dispose();
    _backClick.Dispose();
    AbstractWindow::OnDestroy();
}

#pragma once
// The community window: seven views in one frame and three bookmarks that
// switch between them (the player's community or the creation form, the
// trophies, the search list). The views navigate only through the window.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class CommunityBySearch;
class CommunityEditEmblemView;
class CommunityEditParticipantBubbleView;
class CommunityEditView;
class CommunityInfoView;
class CommunityLanguagesView;
class CommunityParticipant;
class CommunityRewardsView;
class CommunityRolesView;
class CommunitySearchView;
class UserCommunity;
class WindowsController;

class CommunityWindow : public AbstractWindow {
public:
    static constexpr int BOOKMARK_NONE = -1;
    static constexpr int BOOKMARK_NEW_OR_INFO = 0;
    static constexpr int BOOKMARK_RATING = 1;
    static constexpr int BOOKMARK_SEARCH = 2;
    // How far a bookmark that is not selected stands to the side.
    static constexpr float BOOKMARK_SHIFT = 30;

    std::vector<engine::Handle<BasicButton>> bookmarks;
    engine::Handle<CommunitySearchView> contentSearch;
    engine::Handle<CommunityEditView> contentEdit;
    engine::Handle<CommunityInfoView> contentInfo;
    engine::Handle<CommunityEditEmblemView> contentEditEmblem;
    engine::Handle<CommunityLanguagesView> contentLanguages;
    engine::Handle<CommunityRolesView> contentRoles;
    engine::Handle<CommunityRewardsView> contentRewards;
    engine::Handle<CommunityEditParticipantBubbleView> editParticipantBubble;
    engine::Handle<engine::Text> title;
    engine::Handle<ButtonText> btn_back;
    engine::Handle<engine::GameObject> IconCommunityExists;
    engine::Handle<engine::GameObject> IconCommunityNotExists;

    int CurrentBookmark = BOOKMARK_NONE;
    std::map<const BasicButton*, float> bookmarkActivePositions;
    // Search, edit, info, emblem, languages, roles, rewards.
    std::vector<engine::Handle<engine::Component>> Contents;
    std::shared_ptr<UserCommunity> NewCommunity;

    // Null when the window controller refuses new windows.
    static CommunityWindow* Of(bool needOpenTab);
    static CommunityWindow* Of(WindowsController& windows, bool needOpenTab);
    // Rejected when the community cannot be loaded or the window cannot open.
    static engine::Promise<void> OfCommunity(const std::string& communityId);

    std::string ClassName() const override { return "CommunityWindow"; }

    void Init(bool needOpenTab);
    void OnBookmarkClick(int bookmark);
    void ShowNew();
    void ShowRating();
    void ShowSearch();
    void ShowEditUserCommunity();
    void ShowRoles(std::shared_ptr<CommunityParticipant> participant);
    void ShowEditEmblem(const std::shared_ptr<UserCommunity>& community);
    void ShowLanguages(std::shared_ptr<UserCommunity> community);
    void ShowCommunityInfo(std::shared_ptr<UserCommunity> community);
    void OnSelectCommunity(const CommunityBySearch& community);
    void ShowBackButton(const std::string& text, std::function<void()> callback);
    void HideAllContents();
    void PlaySoundClick();
    void PlaySoundBookmarkClick();
    // The controller the window and its message boxes open on; the game's before the window has one.
    WindowsController* Windows() const;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnUpdate();
    static std::shared_ptr<UserCommunity> Own();
    void Activate(const engine::Handle<engine::Component>& content);

    engine::CompositeDisposable _clicks;
    engine::Disposable _updated;
    engine::Disposable _backClick;
};

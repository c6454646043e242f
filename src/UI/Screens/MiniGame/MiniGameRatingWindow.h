#pragma once
// A mini-game event's ratings beyond the room under three tabs: all players,
// the player's community and the player's friends, one row per player. A tab
// the player cannot use yet explains why on a panel and offers the way there;
// a layout without the panel refuses such tabs instead. Each game's window
// gives its key and its row.

#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ButtonTextIcon;
class CurrentMiniGame;
class MapObject;
class MiniGameBookmarkClip;
class MiniGameRatingItemClip;

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class MiniGameRatingWindow : public MiniGameDefaultWindow {
public:
    static constexpr int BM_COUNT = 3;
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float CAMERA_TIME = 0.3f;
    static constexpr const char* BOOKMARK_TEMPLATE_PATH = "Windows/MiniGameRatingBookmark";
    static constexpr float BOOKMARK_GAP = 20.0F;
    static constexpr const char* ITEM_TEMPLATE_PATH = "Windows/MiniGameRatingItemClip";
    static constexpr const char* INVITE_CODE = "qtyPdLG";
    static constexpr float ROW_STEP = 80;

    std::string ClassName() const override { return "MiniGameRatingWindow"; }

    virtual std::string MINI_GAME_KEY() const { return "minigame"; }
    virtual void Init(std::shared_ptr<CurrentMiniGame> current, int needBookmark);
    virtual engine::Promise<void> GetRating(int type);

    void OnTabClick(int id);
    bool IsBookmarkAvailable(int id) const;
    MiniGameBookmarkClip* GetBookmark(int id) const;
    std::string GetInviteCode() const { return INVITE_CODE; }
    void DrawList();
    void CapNeedBuild();
    void CapNeedEnter();
    void CapNeedLevel();
    void CapNeedFriends();
    void OnNeedFriendsClick(const std::string& inviteCode);
    void OnNeedBuildCommunityClick();
    void OnNeedEnterCommunityClick();

    int CurrentBookmark() const { return _curBookmark; }
    const std::vector<engine::Handle<MiniGameRatingItemClip>>& Rows() const { return _rows; }

    std::vector<engine::Handle<MiniGameBookmarkClip>> bookmarks;
    engine::Handle<engine::RectTransform> listContainer;
    std::optional<engine::Template> itemTemplate;
    engine::Handle<engine::GameObject> communityCap;
    engine::Handle<engine::Text> communityCapText;
    engine::Handle<ButtonTextIcon> communityCapButton;
    std::optional<engine::Sprite> shareSprite;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    // The row component each game's row adds to a copy of the template.
    virtual MiniGameRatingItemClip& AddRow(engine::GameObject& node);

    std::shared_ptr<CurrentMiniGame> _currentMiniGame;
    int _curBookmark = 0;

private:
    void BuildBookmarks();
    void PlaceAfterFirst(engine::GameObject& tab, int id) const;
    void ActivateBookmark(int id);
    void ShowCap(int id);
    // The cap's button with its handlers removed, shown with the caption; none without a button.
    ButtonTextIcon* PrepareCapButton(const std::string& caption);
    void WireCapButton(ButtonTextIcon& button, void (MiniGameRatingWindow::*action)());
    engine::Promise<void> FadeList(float alpha);
    std::string MainGameType() const;
    // The map's community building with its model object; none without one.
    static MapObject* CommunityBuilding();
    static bool IsCommunityToBuild(const MapObject& building);

    std::vector<engine::Handle<MiniGameRatingItemClip>> _rows;
    engine::Tween _fadeTween;
    engine::CompositeDisposable _clicks;
    engine::CompositeDisposable _capClicks;
};

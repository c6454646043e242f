#pragma once
// The friends panel: a strip that slides up from the bottom of the HUD with
// three bookmarks (neighbours, friends, subscribers), each a scrolling row of
// players; the neighbours are followed by their empty slots and the entry
// that buys one more. Any window that opens, a map change or a press outside
// it slides it down again.

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class AbstractWindow;
class ButtonText;
class OfferInviteFriendsWindow;
class ScrollViewAdvanced;
class UserMap;

class FriendsPanel : public engine::Component {
public:
    static constexpr int NEIGHBOURS = 0;
    static constexpr int FRIENDS = 1;
    static constexpr int SUBSCRIBERS = 2;
    static constexpr float SLIDE_DISTANCE = 350.0f;
    static constexpr float SLIDE_DURATION = 0.3f;
    static constexpr float HIDE_DELAY = 0.1f;
    // The advert point of the native advert beside the list.
    static constexpr int AD_NATIVE_BANNER_FRIENDS = 102;
    // The list's left edge without and with the native advert.
    static constexpr float LIST_EDGE = 10.0f;
    static constexpr float LIST_EDGE_WITH_AD = 510.0f;

    engine::Handle<::ScrollViewAdvanced> ScrollViewAdvanced;
    engine::Handle<engine::RectTransform> outHideContent;
    // Indexed by bookmark number, the two of the same length.
    std::vector<engine::Handle<ButtonText>> activeBookmarks;
    std::vector<engine::Handle<ButtonText>> inactiveBookmarks;
    engine::Handle<engine::Text> txtNoFriends;
    engine::Handle<engine::GameObject> _nativeAd;

    void Init();
    // Slides up; `win` is the invite-friends window the panel opens for, or none.
    void Show(OfferInviteFriendsWindow* win);
    void Hide();
    bool IsHided() const { return _isHided; }
    void OnBookmarkClick(int curBookmark);
    // The rows of a bookmark: players, the marker "empty" and "addSlot".
    std::vector<std::shared_ptr<void>> GetDataByBookmark(int bookmark);
    void RefreshLocale();
    void UpdateNativeAd();

    int CurrentBookmark() const { return _currentBookmark; }

protected:
    void OnDestroy() override;

private:
    void OnUpdated();
    void OnWindowOpen(AbstractWindow* window);
    void Slide(float distance, std::function<void()> onEnd);
    void WatchOutsidePress();
    void SetListEdge(float left);

    int _currentBookmark = -1;
    bool _isHided = true;
    engine::Handle<OfferInviteFriendsWindow> _win;
    engine::Disposable ShowFriendsObservable;
    engine::Tween FriendsTween;
    engine::CompositeDisposable _listeners;
};

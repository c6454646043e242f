#pragma once
// The ranking inside one racing community: a lane per active member, the
// player's own lane in a strip apart above the others when the community is
// the player's and the player races, the others by descending score. The
// lanes' end positions are stored per community on every opening.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Text;
} // namespace engine
class CommunitiesEmblem;
class CommunityEmblemView;
class RacingCommunity;
class RacingInternalRatingItemView;
class WindowsController;

class InternalRatingWindow : public AbstractWindow {
public:
    enum class ScrollType { None = 0, My = 1, Other = 2 };

    // The member list grows by the own strip's height when the strip is not shown.
    static constexpr float MY_STRIP_HEIGHT = 185;
    static constexpr const char* LANE_PATH = "Windows/RacingInternalRatingItemView";

    // Over the current window (which is minimised), set up for the community.
    static void Of(const RacingCommunity& community);
    static InternalRatingWindow* Of(WindowsController& windows, const RacingCommunity& community);

    ~InternalRatingWindow() override;

    void Init(const RacingCommunity& community);
    void Refresh();
    RacingInternalRatingItemView* CreateItem(const std::string& uid, engine::GameObject* content, engine::ScrollRect* scroll);

    engine::Handle<engine::Text> cname;
    engine::Handle<CommunityEmblemView> emblem;
    engine::Handle<engine::ScrollRect> otherPlayerScroll, myScroll;
    engine::Handle<RacingInternalRatingItemView> myItemView;
    std::vector<engine::Handle<RacingInternalRatingItemView>> all;
    std::shared_ptr<const RacingCommunity> Community;

protected:
    void OnAwake() override;
    void Update() override;

private:
    void OnScrolled(ScrollType from);

    std::unique_ptr<CommunitiesEmblem> _emblem;
    bool _wasScrolledOnThisFrame = false;
    ScrollType _lastScrollType = ScrollType::None;
    engine::Disposable _otherScrolled, _myScrolled;
};

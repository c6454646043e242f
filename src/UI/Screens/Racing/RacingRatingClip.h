#pragma once
// The racing window's rating tab: the league's race as a track. The player's
// community has its own lane at the top, the other communities follow below
// by descending score beside a column of their emblems. Each showing runs
// every lane from where it stood at the last visit; the end positions are
// stored by display place.

#include "Static/Racing/RacingThresholds.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine
class RacingCommunityEmblemPlace;
class RacingCommunity;
class RacingRatingItemView;
class RacingWindow;

class RacingRatingClip : public engine::Component {
public:
    enum class ScrollType { None = 0, My = 1, Other = 2 };
    static constexpr const char* LANE_TEMPLATE = "Windows/RacingRatingItemView";
    // Room before the start and after the last marker.
    static constexpr float CONTENT_MARGIN = 544;

    RacingWindow* window = nullptr;
    engine::Handle<engine::ScrollRect> otherPlayerScroll;
    engine::Handle<engine::ScrollRect> emblemsScroll;
    engine::Handle<engine::ScrollRect> myScroll;
    engine::Handle<engine::GameObject> myEmblemNode;
    engine::Handle<RacingCommunityEmblemPlace> myEmblem;
    std::vector<engine::Handle<RacingCommunityEmblemPlace>> OtherEmblems;
    engine::Handle<RacingRatingItemView> MyCommunityClip;
    std::vector<engine::Handle<RacingRatingItemView>> OtherCommunities;
    bool _wasScrolledOnThisFrame = false;
    ScrollType _lastScrollType = ScrollType::None;
    bool inited = false;

    static RacingRatingClip* On(engine::GameObject* node, RacingWindow* window);
    static float GetItemWidth(int thresholdsCount);

    // Builds the track on the first call; afterwards only runs the lanes.
    void Init();
    void Refresh();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    RacingThresholds CurrentThresholds() const;
    RacingRatingItemView* AddLane(engine::ScrollRect* scroll, int place, float width);
    // An emblem place under `parent`, `row` places down; null without its template.
    static RacingCommunityEmblemPlace* AddEmblem(engine::GameObject* parent, int row);
    void AddOtherEmblem(const std::shared_ptr<RacingCommunity>& community);
    void LinkScrolls();
    void OnOtherMoved();
    void OnMyMoved();

    engine::CompositeDisposable _links;
};

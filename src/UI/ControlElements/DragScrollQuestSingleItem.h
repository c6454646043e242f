#pragma once
// The older form of the drag-to-page swiper: a fixed release distance, a
// replaceable damping and fixed exit and entry marks. It can bind itself to a
// quest details face and page that face through its screen's quests; no
// screen makes one today.

#include "UI/ControlElements/SingleSwiper.h"

#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine
class QuestInfoPart;

class DragScrollQuestSingleItem : public SingleSwiper {
public:
    DragScrollQuestSingleItem();

    // Set by the layout before the widget wakes: the rest position is read then, once.
    void Setup(engine::RectTransform* content, engine::CanvasGroup* canvasGroup, float distanceToStart,
        engine::RectTransform* leftStartPosition, engine::RectTransform* rightStartPosition);
    // With `init`, pages the face through its screen's quests from the face's own quest.
    void Init(QuestInfoPart* infoPanel, bool init);

    float DistanceCalculate(float x) const override { return DistanceFormula(x); }
    float ScaledDistanceToStart() const override { return xDistanceToStart; }

    // x^0.7 above 0, -(-x)^0.7 otherwise, unless replaced.
    std::function<float(float)> DistanceFormula;
    float xDistanceToStart = 0.0f;
    // Where the panel leaves to on a swipe to the left and comes in from on one to the right; the other the reverse.
    engine::Handle<engine::RectTransform> ContentLeftStartPosition, ContentRightStartPosition;
    int CurrentIndex = -1;

protected:
    void Awake() override;
    void Start() override {}

    bool CanFollowDrag() const override;
    // The distance first: the owner is asked only beyond it.
    bool AcceptsRelease(bool toLeft, float distance) const override;
    engine::Tween TweenToExit(bool toLeft) override;
    void PlaceForEntry(bool toLeft) override;

private:
    bool InfoPanelReady() const;
    void ShowQuestAt(int index);
    engine::Vector2 MarkPosition(bool left) const;

    engine::Handle<QuestInfoPart> _infoPanel;
};

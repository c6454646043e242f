#pragma once
// The HUD icon of a story location's collect-items quest: shown while the quest
// is available, with a done mark once every task is complete and the alarm
// while a reward waits. It redraws after every finished item drop.

#include "UI/HUD/Offers/OfferIcon.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class StoryCollectItemsQuestIcon : public OfferIcon {
public:
    engine::Handle<engine::Image> questsHasDone;
    engine::Handle<engine::RectTransform> arrow;
    engine::Handle<engine::RectTransform> startPos;
    engine::Handle<engine::RectTransform> targetPos;
    engine::Handle<engine::Text> text;

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    // The icon shows no time.
    void OnTimer() override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateState();

    engine::Disposable _buttonClick;
    engine::Disposable _dropFinished;
};

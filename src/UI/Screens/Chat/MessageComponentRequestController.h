#pragma once
// The progress of one item request and its give or take button: another
// member's request takes one item a tap, the player's own is taken once.

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine
class ButtonText;
class CommunityItemRequest;

class MessageComponentRequestController : public engine::Component {
public:
    static constexpr float PROGRESS_TWEEN_SECONDS = 0.5f;

    engine::Handle<engine::GameObject> box;
    engine::Handle<ButtonText> button;
    engine::Handle<engine::Text> txtHaveCount;
    engine::Handle<engine::Slider> progress;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Text> infoText;

    void Setup(std::shared_ptr<CommunityItemRequest> request);
    void Refresh();
    void OnBtnClick();
    bool IsDeleted() const { return _isDeleted; }

protected:
    void OnDestroy() override;

private:
    void UpdateState();
    void UpdateProgressBar();
    void UpdateView();

    std::shared_ptr<CommunityItemRequest> _message;
    int _wasCollectedCount = -1;
    int _youHave = -1;
    bool _isMyRequest = false;
    bool _isTimeEnded = false;
    bool _isAllItemsCollected = false;
    bool _isRequestTaken = false;
    bool _isEndTimeZero = false;
    bool _isZeroItemsCollected = false;
    bool _needDelete = false;
    bool _isDeleted = false;
    engine::Disposable _click;
    engine::Tween _progressTween;
};

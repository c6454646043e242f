#pragma once
// One reward card of the fourth meta event: taken, the target, ready to take
// (with its take button and a pointing hand) or locked; its info button shows
// the reward's description for a few seconds.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class TutorHand;

class Meta4Reward : public engine::Component {
public:
    using Sprite = std::optional<engine::Sprite>;

    engine::Handle<engine::Text> rewardText;
    ButtonText* takeButton = nullptr;
    engine::GameObject* lockIcon = nullptr;
    engine::Handle<engine::Image> backImage;
    engine::Handle<engine::Image> middleImage;
    BasicButton* rewardDescButton = nullptr;
    engine::GameObject* descBubble = nullptr;
    engine::Handle<engine::Text> descBubbleText;
    // Raised by the take button.
    engine::Event<> ButtonClickEvent;

    void InitTaken(const std::string& name, const std::string& desc, const Sprite& back, const Sprite& middle);
    void InitTarget(const std::string& name, const std::string& desc, const Sprite& back, const Sprite& middle);
    void InitLocked(const std::string& name, const std::string& desc, const Sprite& back, const Sprite& middle);
    void InitTakeIt(const std::string& name, const std::string& desc, const Sprite& back, const Sprite& middle,
        const std::string& takeText);
    void OnInfoClick();

    TutorHand* Hand() const { return _tutorHand.Get(); }

protected:
    void OnDestroy() override;

private:
    void InitCommon(const std::string& name, const std::string& desc, const Sprite& back, const Sprite& middle);
    // The lock icon and the take button, a hand on the button while it shows.
    void ShowControls(bool locked, bool takeable);

    engine::Sequence _sequenceInfoBubble;
    engine::Handle<TutorHand> _tutorHand;
    engine::CompositeDisposable _clicks;
};

#pragma once
// One sport tab of the training base: the sport's icon, the selected animal's
// value against the sport's maximum on two sliders, and the training time while
// the animal trains in this sport. Locked, it is tinted and ignores taps.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine
class BasicButton;
class SportType;
class TrainingBaseWindow;
class UserRacingAnimal;

class TrainingBaseSport : public engine::Component {
public:
    using IconPromise = engine::Promise<std::optional<engine::Sprite>>;

    engine::Handle<engine::Image> sportImage;
    engine::Handle<engine::Image> sportBG;
    engine::Handle<engine::Slider> progressBarMax;
    engine::Handle<engine::Image> progressBarMaxBG;
    engine::Handle<engine::Slider> progressBarCurrent;
    std::optional<engine::Sprite> defaultSpriteSportBG;
    std::optional<engine::Sprite> selectSpriteSportBG;
    engine::Handle<engine::GameObject> timeFieldBG;
    engine::Handle<engine::Text> timeField;
    engine::Handle<BasicButton> button;
    engine::Color lockedProgressBarColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color lockedSportImageColor{0.5f, 0.5f, 0.5f, 1};

    engine::Handle<TrainingBaseWindow> trainingBaseWindow;
    int ID = 0;
    // None for a tab beyond the catalogue's sports.
    std::shared_ptr<const ::SportType> SportType;
    bool IsActive = false;
    engine::Tween anim;
    IconPromise drawIconPromise = IconPromise::Resolved(std::nullopt);

    void Init(int id, std::shared_ptr<const ::SportType> sportType, TrainingBaseWindow* window);
    void Draw();
    IconPromise DrawIcon();
    IconPromise Select();
    IconPromise Deselect();
    void Lock();
    void Unlock();
    bool IsLocked() const { return _locked; }
    void SetProgress(float currentProgress, float maxProgress);
    void UpdateSportTimer(const UserRacingAnimal* selectedAnimal);
    void TimeFieldUpdate();
    const std::string& LastIcon() const { return _lastIconString; }

protected:
    void OnDestroy() override;

private:
    void Tint(const engine::Color& sliders, const engine::Color& icon);

    std::string _lastIconString;
    engine::Disposable _timer;
    bool _locked = false;
};

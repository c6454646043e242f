#pragma once
// One lane of the rating track: a community's animal runs from where it
// stood at the last visit to the point that stands for the score, past the
// league's numbered score markers. Only the player's lane shows markers, and
// a marker fades once the animal passes it; the passed index is remembered.

#include "Static/Racing/RacingThresholds.h"

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine
class AbstractAnimationController;
class RacingCommunity;
class RacingRatingThresholdClip;
class UserSettings;

class RacingRatingItemView : public engine::Component {
public:
    static constexpr float START_X = 272;
    static constexpr float CONTENT_WIDTH = 1195;
    static constexpr float DURATION = 10;
    static constexpr float MIN_DURATION = 1.25f;
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr const char* MARKER_TEMPLATE = "Windows/RacingRatingThresholdClip";
    // The width of the current threshold list, shared by every lane; 0 until
    // a lane is initialised.
    static inline float END_X = 0;

    engine::Handle<engine::Text> stars;
    engine::Handle<engine::GameObject> animal;
    engine::Handle<engine::GameObject> animalAnimContainer;

    std::shared_ptr<RacingCommunity> Community;
    RacingThresholds Thresholds;
    std::optional<RacingThreshold> CurrentThreshold;
    std::vector<engine::Handle<RacingRatingThresholdClip>> ThresholdsClips;
    int TypeId = 0;
    int AnimalId = 1;
    std::optional<RacingThreshold> previousThreshold;
    std::optional<RacingThreshold> nextThreshold;
    int lastIndex = 0;
    engine::Promise<> AnimalPromise;
    engine::Handle<AbstractAnimationController> animalAnim;
    engine::Tween CommunityTween;
    // The player's lane: markers show and passing them is remembered.
    bool IsMine = false;

    static RacingRatingItemView* On(engine::GameObject* node);
    // 597.5 per threshold.
    static float GetItemWidth(int thresholdsCount) { return CONTENT_WIDTH * 0.5f * static_cast<float>(thresholdsCount); }

    // Resolved once the lane is ready to run.
    engine::Promise<> Init(std::shared_ptr<RacingCommunity> community, const RacingThresholds& thresholds, bool isMine);
    // Runs the animal from `startX` (never ahead of its target) with `scroll`
    // following it; gives the target x.
    int Refresh(int startX, engine::ScrollRect* scroll);

    float GetXByScore() const;
    // The score the animal's current x stands for.
    int GetScoreByX() const;
    float GetDurationByScore() const;
    void CreateThresholds();
    void UpdateAnimal(int currentScoreValue);
    void OnUpdateLocalTween();

    // The race type's background and the animal; the front goes over the animal once it stands.
    void LoadArt();
    float AnimalX() const;
    void SetAnimalX(float x);

protected:
    void OnDestroy() override;

private:
    int Score() const;
    static float MarkerX(const RacingThreshold& threshold) { return GetItemWidth(threshold.Index); }
    UserSettings* Settings() const;

    std::vector<engine::Tween> _fades;
};

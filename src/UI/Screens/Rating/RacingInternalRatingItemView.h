#pragma once
// One member's lane in a racing community's internal rating: the member's
// racing animal runs from START_X towards the point that stands for the
// member's race score while the score counts up beside it.

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine
class AbstractAnimationController;
class RacingCommunity;
class RacingParticipant;

class RacingInternalRatingItemView : public engine::Component {
public:
    static constexpr float START_X = 150;
    static constexpr float END_X = 3330;
    static constexpr float TRACK = END_X - START_X;
    static constexpr float CONTENT_WIDTH = 3600;
    // Seconds for a run over the whole length END_X.
    static constexpr float DURATION = 7;
    static constexpr int MAX_SCORE = 700;
    static constexpr int LEAGUE_SHIFT = 5;

    // The lane on that node, made once from its children; null without the node.
    static RacingInternalRatingItemView* On(engine::GameObject* node);
    // The score that puts an animal at the end of the track in that community's league.
    static int FullScore(const RacingCommunity& community);

    ~RacingInternalRatingItemView() override;

    void Init(std::shared_ptr<const RacingCommunity> community, std::shared_ptr<RacingParticipant> participant,
        engine::ScrollRect* scroll);
    // Runs the lane from startX (kept on the track) and returns the end x.
    int Refresh(float startX);
    float GetXByScore() const;
    float GetDurationByScore() const;
    void UpdateAnimal(float v);
    void OnUpdateLocalTween();
    // Takes the member's fresh record; a higher score reruns the lane from where the animal stands.
    float OnRacingUpdate(const RacingCommunity& racingCommunity);
    std::string Uid() const;
    float AnimalX() const;

    engine::Handle<engine::Text> score, uname;
    engine::Handle<engine::RectTransform> animal, animalAnimContainer;
    int Score = 0;
    int WasScore = 0;
    engine::Handle<AbstractAnimationController> animalAnim;
    std::shared_ptr<const RacingCommunity> Community;
    std::shared_ptr<RacingParticipant> Participant;
    int TypeId = 0;
    engine::Promise<void> AnimalPromise;
    engine::Handle<engine::ScrollRect> Scroll;
    engine::Tween communityTween, scoreTween;

private:
    void LoadName();
    void LoadBackground();
    void LoadAnimal();
    void SetAnimalX(float x);
    int ParticipantScore() const;

    bool _animalReady = false;
};

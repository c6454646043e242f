/*
 * Animates one participant's lane, turning a score into a track position, a run time and a
 * counted-up number. Init takes the data and begins loading the pictures, and Refresh then starts
 * two tweens of equal length, one for the animal's x and one for the number. While the animal
 * moves, the lane may also pan the scroll it was given so that the animal stays in view. A later
 * record with a higher score goes through Refresh again, and tweens and load callbacks reach the
 * lane through handles because they may outlive it.
 */
#include "UI/Screens/Rating/RacingInternalRatingItemView.h"

#include "Game.h"
#include "UI/Screens/Racing/RacingLaneArt.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/AllUsers.h"
#include "User/Communities/UserCommunity.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* LANE_IDLE = "idle";
constexpr float LANE_ANIMAL_SCALE = 0.8f;

// The whole text has to be a number: "3" gives 3, while "3a" or an empty id gives 0.
int InternalLeagueNumber(const std::string& lid)
{
    int value = 0;
    const auto [end, error] = std::from_chars(lid.data(), lid.data() + lid.size(), value);
    return error == std::errc() && end == lid.data() + lid.size() ? value : 0;
}

} // namespace

// A node that already has the component is returned as it is, without binding again. Children the
// layout lacks leave their handles empty, and the methods that use them check for that.
RacingInternalRatingItemView* RacingInternalRatingItemView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* made = node->GetComponent<RacingInternalRatingItemView>()) {
        return made;
    }
    auto& lane = node->AddComponent<RacingInternalRatingItemView>();
    lane.score = WindowLayout::TextAt(*node, "score");
    lane.uname = WindowLayout::TextAt(*node, "uname");
    if (engine::GameObject* moving = WindowLayout::Node(*node, "animal")) {
        lane.animal = &engine::RectTransform::Ensure(*moving);
    }
    if (engine::GameObject* box = WindowLayout::Node(*node, "animalAnimContainer")) {
        lane.animalAnimContainer = &engine::RectTransform::Ensure(*box);
    }
    return &lane;
}

// Higher leagues need more points for the same distance: league "2" gives (2 + 5) * 700 = 4900. An
// unreadable league counts as 0 and gives 3500, so the shift also keeps the result above zero
// there.
int RacingInternalRatingItemView::FullScore(const RacingCommunity& community)
{
    return (InternalLeagueNumber(community.Lid) + LEAGUE_SHIFT) * MAX_SCORE;
}

// Stops both runs so that they do not go on ticking for a lane that is gone.
RacingInternalRatingItemView::~RacingInternalRatingItemView()
{
    communityTween.Kill();
    scoreTween.Kill();
}

std::string RacingInternalRatingItemView::Uid() const { return Participant != nullptr ? Participant->Uid : std::string(); }

int RacingInternalRatingItemView::ParticipantScore() const { return Participant != nullptr ? Participant->GetScore() : 0; }

// The fields are set before the loaders run, because those read Participant, Community and TypeId.
// The type comes from the current user, not from the participant, and is 0 without global racing
// data. The lane stands still until Refresh is called.
void RacingInternalRatingItemView::Init(
    std::shared_ptr<const RacingCommunity> community, std::shared_ptr<RacingParticipant> participant, engine::ScrollRect* scroll)
{
    Community = std::move(community);
    Participant = std::move(participant);
    Scroll = scroll;
    const UserData* user = Game::User.get();
    TypeId = user != nullptr && user->GlobalRacing != nullptr ? user->GlobalRacing->TypeId : 0;
    LoadName();
    LoadBackground();
    LoadAnimal();
    Score = ParticipantScore();
    WasScore = Score;
}

// Tries the participant's own user first, then, for the player's community only, that community's
// user data, and last the general user list. If none knows the uid, the name is left blank.
void RacingInternalRatingItemView::LoadName()
{
    if (Participant == nullptr) {
        return;
    }
    std::shared_ptr<UserData> player = Participant->User();
    if (player == nullptr && Community != nullptr && Community->IsCurrentUserCommunity()) {
        if (const auto mine = UserGlobalRacing::PlayersCommunity()) {
            player = mine->GetUserData(Participant->Uid);
        }
    }
    if (player == nullptr && Game::AllUsers != nullptr) {
        player = Game::AllUsers->GetByUid(Participant->Uid);
    }
    WindowLayout::SetText(uname, player != nullptr ? player->Name() : std::string());
}

// The picture arrives later, so the callback checks that both lane and background still exist.
// Whether to grey it is decided now, at the start of loading; a lane without a community counts as
// a foreign one.
void RacingInternalRatingItemView::LoadBackground()
{
    engine::Handle<RacingInternalRatingItemView> self(this);
    const bool grey = Community == nullptr || !Community->IsCurrentUserCommunity();
    RacingLaneArt::LoadBackground(GetGameObject(), TypeId).Done([self, grey](const engine::Handle<engine::GameObject>& made) {
        RacingInternalRatingItemView* lane = self.Get();
        engine::GameObject* back = made.Get();
        if (lane == nullptr || back == nullptr) {
            return;
        }
        // A background without a front is left as it is.
        if (engine::GameObject* front = RacingLaneArt::PlaceFront(lane->GetGameObject(), *back); front != nullptr && grey) {
            RacingLaneArt::Grey(*back, front);
        }
    });
}

// Refresh may be called before the animal is there: it waits on AnimalPromise, which is resolved
// here.
void RacingInternalRatingItemView::LoadAnimal()
{
    if (Participant == nullptr || !animalAnimContainer) {
        return;
    }
    engine::Handle<RacingInternalRatingItemView> self(this);
    RacingLaneArt::LoadAnimal(animalAnimContainer->GetGameObject(), Participant->AnimalId, TypeId)
        .Done([self](const engine::Handle<AbstractAnimationController>& made) {
            RacingInternalRatingItemView* lane = self.Get();
            if (lane == nullptr || !made) {
                return;
            }
            lane->animalAnim = made;
            made->GetGameObject().GetTransform().SetLocalScale({LANE_ANIMAL_SCALE, LANE_ANIMAL_SCALE, LANE_ANIMAL_SCALE});
            // Paused before the promise is resolved, because a waiting Refresh starts the idle
            // clip from it; in the reverse order the pause could stop that clip.
            made->Pause();
            lane->_animalReady = true;
            lane->AnimalPromise.Resolve();
        });
}

// Maps the score linearly onto the track. With a full score of 4900, a score of 2450 is a share of
// 0.5 and gives 150 + 0.5 * 3180 = 1740. Scores above the full one stop at 3330, and negative ones
// or a missing community give 150.
float RacingInternalRatingItemView::GetXByScore() const
{
    const int full = Community != nullptr ? FullScore(*Community) : 0;
    const float share = full > 0 ? std::min(1.0f, static_cast<float>(Score) / static_cast<float>(full)) : 0.0f;
    return std::max(START_X, START_X + share * TRACK);
}

// Proportional to the end x itself, measured from 0: x 1740 takes about 3.66 seconds. Even a score
// of 0 ends at 150 and so takes about 0.32 seconds, never zero.
float RacingInternalRatingItemView::GetDurationByScore() const { return GetXByScore() / END_X * DURATION; }

float RacingInternalRatingItemView::AnimalX() const
{
    return animal ? animal->GetGameObject().GetTransform().LocalPosition().x : 0.0f;
}

// Changes x alone, so the animal keeps the height and depth the layout gave it.
void RacingInternalRatingItemView::SetAnimalX(float x)
{
    if (engine::RectTransform* moving = animal.Get()) {
        engine::Transform& place = moving->GetGameObject().GetTransform();
        const engine::Vector3 at = place.LocalPosition();
        place.SetLocalPosition({x, at.y, at.z});
    }
}

// Returns at once with the x the run will reach, cut to a whole number, which is what callers
// store or pass on.
int RacingInternalRatingItemView::Refresh(float startX)
{
    // Keeps the start on the track: 0 becomes 150 and 5000 becomes 3330.
    SetAnimalX(std::max(std::min(startX, END_X), START_X));
    const float target = GetXByScore();
    const float duration = GetDurationByScore();
    // Earlier runs must stop first, or old and new tweens would write the same position and text
    // in turn.
    communityTween.Kill();
    scoreTween.Kill();
    engine::Handle<RacingInternalRatingItemView> self(this);
    AnimalPromise.Then([self] {
        if (RacingInternalRatingItemView* lane = self.Get(); lane != nullptr && lane->animalAnim) {
            // The empty rejection handler drops a failed clip, so the run does not depend on the
            // animation.
            lane->animalAnim->Play(LANE_IDLE, true).Done([] {}, [](const std::exception_ptr&) {});
        }
    }).Done();
    // Every run starts from the track's very beginning, so a longer way takes longer.
    communityTween = engine::Tween::To([] { return 0.0f; },
        [self](float x) {
            if (RacingInternalRatingItemView* lane = self.Get()) {
                lane->SetAnimalX(x);
            }
        },
        target, duration)
                         .OnUpdate([self] {
                             if (RacingInternalRatingItemView* lane = self.Get()) {
                                 lane->OnUpdateLocalTween();
                             }
                         })
                         .OnComplete([self] {
                             RacingInternalRatingItemView* lane = self.Get();
                             if (lane == nullptr) {
                                 return;
                             }
                             lane->WasScore = lane->ParticipantScore();
                             if (lane->_animalReady && lane->animalAnim) {
                                 lane->animalAnim->Pause();
                             }
                             lane->communityTween = engine::Tween();
                         });
    // Shares the duration of the movement, so number and animal arrive together.
    scoreTween = engine::Tween::To([] { return 0.0f; },
        [self](float value) {
            if (RacingInternalRatingItemView* lane = self.Get()) {
                lane->UpdateAnimal(value);
                lane->WasScore = static_cast<int>(value);
            }
        },
        static_cast<float>(Score), duration);
    return static_cast<int>(target);
}

// Writes only the number; the other tween moves the animal. Fractions are cut off: with a score of
// 2450, a value of 2440.2 shows 2440, while 2449.7 is cut to 2449, one short, and shows 2450.
void RacingInternalRatingItemView::UpdateAnimal(float v)
{
    const int shown = static_cast<int>(v);
    // A count cut short by the last frame's rounding still ends on the real score.
    WindowLayout::SetText(score, std::to_string(std::abs(shown - Score) == 1 ? Score : shown));
}

// Scrolls so that the animal is in the middle of the view. With a lane of 3600 and a view of 600,
// x 1740 gives (1740 - 300) / 3000 = 0.48. Near the ends the result leaves the range, as x 150
// gives -0.05, and is clamped. Lanes that were given no scroll stop at the first check.
void RacingInternalRatingItemView::OnUpdateLocalTween()
{
    engine::ScrollRect* follow = Scroll.Get();
    engine::RectTransform* moving = animal.Get();
    if (follow == nullptr || moving == nullptr) {
        return;
    }
    const float container = follow->GetGameObject().GetComponent<engine::RectTransform>() != nullptr
        ? follow->GetGameObject().GetComponent<engine::RectTransform>()->Size().x
        : 0.0f;
    const auto* own = GetGameObject().GetComponent<engine::RectTransform>();
    const float laneWidth = own != nullptr ? own->Size().x : CONTENT_WIDTH;
    // A lane no wider than its view has nothing to scroll, and equal widths would mean dividing by
    // zero below.
    if (laneWidth - container <= 0) {
        return;
    }
    const float position = (AnimalX() - container / 2) / (laneWidth - container);
    follow->SetHorizontalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

// A missing record or a score that is not higher changes nothing, not even the stored participant,
// and returns the animal's present x. Otherwise the new score is set before Refresh, which
// computes target and duration from it, and the new end x is returned.
float RacingInternalRatingItemView::OnRacingUpdate(const RacingCommunity& racingCommunity)
{
    const std::shared_ptr<RacingParticipant> fresh = Participant != nullptr ? racingCommunity.GetUser(Participant->Uid) : nullptr;
    if (fresh == nullptr || fresh->GetScore() <= Score) {
        return AnimalX();
    }
    Participant = fresh;
    Score = fresh->GetScore();
    return static_cast<float>(Refresh(AnimalX()));
}

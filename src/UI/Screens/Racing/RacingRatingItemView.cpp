/*
 * Runs one community's animal along its lane and counts the score up as it moves. Init fixes the
 * thresholds around the score, builds the markers and starts loading the art; Refresh, which needs
 * those values, then moves the animal by a tween. GetXByScore gives the tween its target, and
 * GetScoreByX turns the moving x back into the number shown. On the player's own lane the tween
 * steps also fade passed markers and store the progress in the settings.
 */
#include "UI/Screens/Racing/RacingRatingItemView.h"

#include "UI/Screens/Racing/RacingLaneArt.h"
#include "UI/Utils/RectFitter.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "Game.h"
#include "UI/Screens/Racing/RacingRatingThresholdClip.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Below this x the animal still stands at the start: the shown score is 0.
constexpr float SCORE_ZERO_BELOW_X = 125;
// A scroll step smaller than this is not worth following.
constexpr float SCROLL_FOLLOW_STEP = 0.1f;
constexpr const char* ANIMAL_IDLE = "idle";
constexpr float ANIMAL_FIT_BORDER = 40;

} // namespace

RacingRatingItemView* RacingRatingItemView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& lane = node->AddComponent<RacingRatingItemView>();
    lane.stars = WindowLayout::TextAt(*node, "stars");
    lane.animal = WindowLayout::Node(*node, "animal");
    lane.animalAnimContainer = WindowLayout::Node(*node, "animalAnimContainer");
    return &lane;
}

UserSettings* RacingRatingItemView::Settings() const { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

int RacingRatingItemView::Score() const { return Community != nullptr ? Community->GetScore() : 0; }

engine::Promise<> RacingRatingItemView::Init(
    std::shared_ptr<RacingCommunity> community, const RacingThresholds& thresholds, bool isMine)
{
    Community = std::move(community);
    Thresholds = thresholds;
    IsMine = isMine;
    if (Game::User != nullptr && Game::User->GlobalRacing != nullptr) {
        TypeId = Game::User->GlobalRacing->TypeId;
    }
    const int score = Score();
    const RacingThreshold* previous = Thresholds.GetPreviousThresholdByScore(score);
    const RacingThreshold* next = Thresholds.GetNextThresholdByScore(score + 1);
    previousThreshold = previous != nullptr ? std::optional(*previous) : std::nullopt;
    nextThreshold = next != nullptr ? std::optional(*next) : std::nullopt;
    const UserSettings* settings = Settings();
    lastIndex = settings != nullptr ? settings->FirstThresholdIndex() : 0;
    if (nextThreshold.has_value()) {
        // A stored index ahead of the current score belongs to an earlier race.
        if (lastIndex > nextThreshold->Index - 1) {
            lastIndex = 0;
        }
    } else {
        lastIndex = Thresholds.All.empty() ? 0 : Thresholds.All.back().Index;
    }
    const auto count = static_cast<int>(Thresholds.All.size());
    // Index counts from 1 and the list from 0, so the Index of the last threshold passed is also
    // the position of the first one still ahead: after 2 it picks the third. Once all are passed
    // it equals the count and nothing is tracked.
    CurrentThreshold = lastIndex >= 0 && lastIndex < count ? std::optional(Thresholds.All[static_cast<std::size_t>(lastIndex)])
                                                            : std::nullopt;
    END_X = GetItemWidth(count);
    AnimalId = 1;
    if (Community != nullptr) {
        const std::vector<std::string> sorted = Community->GetSortedActiveParticipants();
        if (!sorted.empty()) {
            if (const auto participant = Community->GetUser(sorted.front())) {
                AnimalId = participant->AnimalId;
            }
        }
    }
    // Needs Thresholds, IsMine and lastIndex from above, which decide the markers and whether they
    // show.
    CreateThresholds();
    // The fresh promise must be in place before LoadArt, which resolves it and hangs the
    // background on it; Refresh queues the idle animation there too.
    AnimalPromise = engine::Promise<>();
    LoadArt();
    // The lane runs at once, whether or not its art arrives, so the start
    // scroll and the linking always take place.
    return engine::Promise<>::Resolved();
}

// Animal and background load side by side, but the background is placed only after the animal step
// is done, whichever arrives first. The callbacks hold handles, since the lane may be destroyed
// meanwhile.
void RacingRatingItemView::LoadArt()
{
    const engine::Handle<RacingRatingItemView> self(this);
    if (animalAnimContainer) {
        RacingLaneArt::LoadAnimal(*animalAnimContainer, AnimalId, TypeId).Done([self](const engine::Handle<AbstractAnimationController>& made) {
            RacingRatingItemView* lane = self.Get();
            if (lane == nullptr) {
                return;
            }
            if (made) {
                lane->animalAnim = made;
                made->Pause();
                RectFitter::FitRectTransformScale(&engine::RectTransform::Ensure(made->GetGameObject()),
                    &engine::RectTransform::Ensure(*lane->animalAnimContainer), ANIMAL_FIT_BORDER);
            }
            if (lane->animal) {
                lane->animal->SetAsLastSibling();
            }
            // Resolved even when no animal was made, or the background would keep waiting. It
            // follows the setting of animalAnim, so the continuation queued by Refresh finds it.
            lane->AnimalPromise.Resolve();
        });
    } else {
        AnimalPromise.Resolve();
    }
    RacingLaneArt::LoadBackground(GetGameObject(), TypeId).Done([self](const engine::Handle<engine::GameObject>& made) {
        RacingRatingItemView* lane = self.Get();
        if (lane == nullptr || !made) {
            return;
        }
        lane->AnimalPromise.Then([self, made] {
            RacingRatingItemView* standing = self.Get();
            engine::GameObject* back = made.Get();
            if (standing == nullptr || back == nullptr) {
                return;
            }
            engine::GameObject* front = RacingLaneArt::PlaceFront(standing->GetGameObject(), *back);
            if (!standing->IsMine) {
                RacingLaneArt::Grey(*back, front);
            }
        }).Done();
    });
}

void RacingRatingItemView::CreateThresholds()
{
    for (const auto& clip : ThresholdsClips) {
        if (clip) {
            engine::Object::Destroy(&clip->GetGameObject());
        }
    }
    ThresholdsClips.clear();
    if (Thresholds.All.empty()) {
        return;
    }
    const std::optional<engine::Template> made = WindowTemplates::Load(MARKER_TEMPLATE);
    for (const RacingThreshold& threshold : Thresholds.All) {
        RacingRatingThresholdClip* clip = made ? RacingRatingThresholdClip::On(&made->Instantiate(&GetGameObject())) : nullptr;
        // A null clip is kept too, so that list positions match Thresholds.All; OnUpdateLocalTween
        // finds a marker by its Index - 1.
        ThresholdsClips.emplace_back(clip);
        if (clip == nullptr) {
            continue;
        }
        clip->Init(threshold);
        engine::RectTransform& rect = engine::RectTransform::Ensure(clip->GetGameObject());
        rect.SetAnchoredPosition({MarkerX(threshold), rect.AnchoredPosition().y});
        // Markers show on the player's lane only, and only those still ahead: with lastIndex 2,
        // the first two stay hidden.
        WindowLayout::SetActive(&clip->GetGameObject(), IsMine && lastIndex < threshold.Index);
    }
}

// Spreads the score evenly between the markers around it. With thresholds of 100 and 300, a score
// of 150 stands a quarter of the way between them; before the first threshold the stretch begins
// at START_X. Without a next threshold the animal goes to the far end, whatever the score.
float RacingRatingItemView::GetXByScore() const
{
    const auto score = static_cast<float>(Score());
    float x = END_X + START_X;
    if (nextThreshold.has_value() && previousThreshold.has_value()) {
        const float fromX = MarkerX(*previousThreshold);
        const auto span = static_cast<float>(nextThreshold->Count - previousThreshold->Count);
        x = fromX + (score - static_cast<float>(previousThreshold->Count)) / span * (MarkerX(*nextThreshold) - fromX);
    } else if (nextThreshold.has_value()) {
        x = START_X + score / static_cast<float>(nextThreshold->Count) * (MarkerX(*nextThreshold) - START_X);
    }
    return std::max(x, START_X);
}

// The inverse of GetXByScore, but searched over the whole list, since a run may cross several
// markers. Past the last marker the remaining way covers the points above it: with a last
// threshold of 500 and a score of 700, halfway gives 600.
int RacingRatingItemView::GetScoreByX() const
{
    const std::vector<RacingThreshold>& all = Thresholds.All;
    if (all.empty()) {
        return Score();
    }
    const float x = AnimalX();
    float score = 0;
    const auto first = std::find_if(all.begin(), all.end(), [x](const RacingThreshold& t) { return x < MarkerX(t); });
    if (first == all.end()) {
        const RacingThreshold& last = all.back();
        const float lastX = MarkerX(last);
        score = static_cast<float>(last.Count)
            + (x - lastX) / (END_X + START_X - lastX) * static_cast<float>(Score() - last.Count);
    } else if (first != all.begin()) {
        const RacingThreshold& before = *(first - 1);
        const float fromX = MarkerX(before);
        score = static_cast<float>(before.Count)
            + (x - fromX) / (MarkerX(*first) - fromX) * static_cast<float>(first->Count - before.Count);
    } else if (x >= SCORE_ZERO_BELOW_X) {
        score = (x - START_X) / (MarkerX(*first) - START_X) * static_cast<float>(first->Count);
    }
    return static_cast<int>(score);
}

// Time grows with distance, so half of END_X takes half of DURATION, though not less than
// MIN_DURATION. It is measured from the animal's present x, so Refresh sets the start position
// first. A gap of one unit or less takes no time.
float RacingRatingItemView::GetDurationByScore() const
{
    const float distance = std::fabs(GetXByScore() - AnimalX());
    if (distance <= 1) {
        return 0;
    }
    if (END_X <= 0) {
        return MIN_DURATION;
    }
    return std::max(distance / END_X * DURATION, MIN_DURATION);
}

void RacingRatingItemView::UpdateAnimal(int currentScoreValue)
{
    const int score = Score();
    // Truncation may stop one short of the real score; never show that.
    const int shown = std::abs(currentScoreValue - score) == 1 ? score : currentScoreValue;
    WindowLayout::SetText(stars, std::to_string(shown));
}

// Runs on each tween step, after the new x is set. It handles at most one marker per step and
// leaves the following one to the next step.
void RacingRatingItemView::OnUpdateLocalTween()
{
    UpdateAnimal(GetScoreByX());
    if (!IsMine || !CurrentThreshold.has_value()) {
        return;
    }
    const auto position = static_cast<std::size_t>(CurrentThreshold->Index - 1);
    RacingRatingThresholdClip* clip = position < ThresholdsClips.size() ? ThresholdsClips[position].Get() : nullptr;
    if (MarkerX(*CurrentThreshold) > AnimalX()) {
        return;
    }
    if (clip != nullptr) {
        const engine::Handle<RacingRatingThresholdClip> marker(clip);
        // The marker may be destroyed in mid-fade, hence the handle; the tween is kept in _fades
        // so that OnDestroy can stop it.
        _fades.push_back(engine::Tween::To(
            [marker] { return marker ? marker->Alpha() : 0.0f; },
            [marker](float alpha) {
                if (RacingRatingThresholdClip* live = marker.Get()) {
                    live->SetAlpha(alpha);
                }
            },
            0.0f, FADE_DURATION));
    }
    const bool lastOfFinished = !nextThreshold.has_value() && CurrentThreshold->Index == Thresholds.All.back().Index;
    // Tracking ends here without storing an index; Init works out the finished case from the list
    // alone.
    if (lastOfFinished) {
        CurrentThreshold.reset();
        return;
    }
    // Stored as soon as the marker is passed, so a later Init can begin with the one after it.
    if (UserSettings* settings = Settings()) {
        settings->SetFirstThresholdIndex(CurrentThreshold->Index);
    }
    const RacingThreshold* following = Thresholds.GetThresholdByIndex(CurrentThreshold->Index + 1);
    CurrentThreshold = following != nullptr ? std::optional(*following) : std::nullopt;
}

float RacingRatingItemView::AnimalX() const
{
    return animal ? engine::RectTransform::Ensure(*animal).AnchoredPosition().x : 0.0f;
}

void RacingRatingItemView::SetAnimalX(float x)
{
    if (animal) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(*animal);
        rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    }
}

int RacingRatingItemView::Refresh(int startX, engine::ScrollRect* scroll)
{
    const float target = GetXByScore();
    // Held between START_X and the target, so the animal does not run backwards: a stored 900 with
    // a target of 600 starts at 600.
    SetAnimalX(std::min(std::max(static_cast<float>(startX), START_X), target));
    float halfView = 1;
    float range = 1;
    if (scroll != nullptr) {
        const float viewWidth = scroll->Viewport().SizeDelta().x;
        halfView = viewWidth * 0.5f;
        range = scroll->Content() != nullptr ? scroll->Content()->SizeDelta().x - viewWidth : 1.0f;
    }
    // An earlier run has to end first, or two tweens would both write the animal's x.
    CommunityTween.Kill();
    const engine::Handle<RacingRatingItemView> self(this);
    // The idle animation waits for the art while the run below does not; a failure to play it is
    // ignored.
    AnimalPromise.Then([self] {
        if (RacingRatingItemView* lane = self.Get(); lane != nullptr && lane->animalAnim) {
            lane->animalAnim->Play(ANIMAL_IDLE, true).Done([] {}, [](const std::exception_ptr&) {});
        }
    }).Done();
    const engine::Handle<engine::ScrollRect> follow(scroll);
    CommunityTween = engine::Tween::To(
        [self] { return self ? self->AnimalX() : 0.0f; },
        [self, follow, halfView, range](float x) {
            RacingRatingItemView* live = self.Get();
            if (live == nullptr) {
                return;
            }
            // The view is moved before the animal, because the step is measured against the old x.
            // OnUpdateLocalTween comes last, as it reads the new one.
            if (engine::ScrollRect* view = follow.Get(); view != nullptr && std::fabs(x - live->AnimalX()) > SCROLL_FOLLOW_STEP && range > 0) {
                view->SetHorizontalNormalizedPosition((x - halfView) / range);
            }
            live->SetAnimalX(x);
            live->OnUpdateLocalTween();
        },
        target, GetDurationByScore());
    CommunityTween.OnComplete([self] {
        if (RacingRatingItemView* live = self.Get()) {
            live->CommunityTween = engine::Tween();
            if (live->animalAnim) {
                live->animalAnim->Pause();
            }
        }
    });
    // Returns the end of the run, not the present x, so the caller can save it before the animal
    // arrives. A target of 812.7 gives 812, and the 0.7 left over is too short to need a timed run
    // next time.
    return static_cast<int>(target);
}

// The fades are separate tweens, so stopping the run alone would leave them going.
void RacingRatingItemView::OnDestroy()
{
    CommunityTween.Kill();
    for (engine::Tween& fade : _fades) {
        fade.Kill();
    }
}

/*
 * Drives the camp's progress bar, its markers and the help bubble. ShowState and After set a
 * finished picture at once, while Take plays the move from one step to the next. Both read the
 * same progressValue table, so a Take ends with the bar where After of the next index would put
 * it. Tweens and timers are tied to a life token and reach their nodes through handles.
 */
#include "UI/Screens/Offers/Meta4/Meta4CampProgress.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

constexpr float MARKER_POP_SCALE = 1.3f;

engine::Tween ScaleTween(engine::GameObject* marker, float scale, float seconds)
{
    // The marker may be destroyed while the tween runs, so both lambdas look it up each time.
    const engine::Handle<engine::GameObject> node(marker);
    return engine::Tween::To(
        [node] { return node.Get() != nullptr ? node->GetTransform().LocalScale() : engine::Vector3{1, 1, 1}; },
        [node](engine::Vector3 value) {
            if (node.Get() != nullptr) {
                node->GetTransform().SetLocalScale(value);
            }
        },
        engine::Vector3{scale, scale, 1}, seconds);
}

} // namespace

void Meta4CampProgress::ShowInfoBubble(engine::GameObject* bubble, engine::Sequence& hide, const std::weak_ptr<const void>& owner)
{
    if (bubble == nullptr) {
        return;
    }
    bubble->SetActive(true);
    // Stops a hide still pending from an earlier show. If the bubble is shown at 0 and again at 3
    // seconds, it closes at 7, not at 4.
    hide.Kill(false);
    const engine::Handle<engine::GameObject> node(bubble);
    hide = engine::Sequence::Create()
               .AppendInterval(INFO_BUBBLE_DURATION)
               .AppendCallback([node] {
                   if (node.Get() != nullptr) {
                       node->SetActive(false);
                   }
               })
               .SetLink(owner);
}

void Meta4CampProgress::Init()
{
    WindowLayout::SetText(turtleName, Game::Localize("meta4_item6"));
    WindowLayout::SetText(turtleDesc, Game::Localize("meta4_desc6"));
    WindowLayout::SetActive(infoBubble, false);
    // Calling Init again replaces the click listener instead of adding a second one. The listener
    // holds a plain this, so OnDestroy has to dispose it too.
    _helpClick.Dispose();
    if (helpButton != nullptr) {
        _helpClick = helpButton->onClick().Subscribe([this](const engine::Unit&) { OnHelpClick(); });
    }
}

void Meta4CampProgress::ShowState(Meta4State state)
{
    const Meta4TaskStep at = ToMeta4TaskStep(state);
    // A task counts as done only past its step 2. Task 3 at step 1 gives After(2), a bar at 0.4
    // with two markers; at step 3 it gives After(3), a bar at 0.6 with three.
    After(at.Step <= 2 ? at.Task - 1 : at.Task);
}

void Meta4CampProgress::After(int index)
{
    // An index outside the table leaves the bar unchanged, but the markers are still set: a
    // negative one hides them all.
    if (progress.Get() != nullptr && index >= 0 && index < static_cast<int>(progressValue.size())) {
        progress->SetValue(progressValue[index]);
    }
    for (int i = 0; i < static_cast<int>(markers.size()); ++i) {
        WindowLayout::SetActive(markers[i], i < index);
    }
}

void Meta4CampProgress::Take(int index)
{
    // The move needs a following value, so with six values the last valid index is 4, which goes
    // from 0.8 to 1. Anything else changes neither bar nor marker.
    if (progress.Get() == nullptr || index < 0 || index + 1 >= static_cast<int>(progressValue.size())) {
        return;
    }
    // Jumps to the starting value first, so the tween covers exactly one step wherever the bar
    // stood.
    progress->SetValue(progressValue[index]);
    const engine::Handle<engine::Slider> slider = progress;
    _progressTween.Kill();
    _progressTween = engine::Tween::To([slider] { return slider.Get() != nullptr ? slider->Value() : 0.0f; },
        [slider](float value) {
            if (slider.Get() != nullptr) {
                slider->SetValue(value);
            }
        },
        progressValue[index + 1], duration)
                         .SetLink(LifeToken());
    if (index < static_cast<int>(markers.size())) {
        ShowMarker(markers[index]);
    }
}

void Meta4CampProgress::ShowMarker(engine::GameObject* marker)
{
    if (marker == nullptr) {
        return;
    }
    // The duration is split in three: wait, grow to 1.3, shrink back to 1. With a duration of 1
    // second the marker appears after about 0.33 and settles as the bar arrives.
    const float third = duration / 3;
    const engine::Handle<engine::GameObject> node(marker);
    _markerSequence = engine::Sequence::Create()
                          .AppendInterval(third)
                          .AppendCallback([node] {
                              if (node.Get() != nullptr) {
                                  node->SetActive(true);
                              }
                          })
                          .Append(ScaleTween(marker, MARKER_POP_SCALE, third))
                          .Append(ScaleTween(marker, 1.0f, third))
                          .SetLink(LifeToken());
}

void Meta4CampProgress::OnHelpClick() { ShowInfoBubble(infoBubble, _sequenceInfoBubble, LifeToken()); }

void Meta4CampProgress::OnDestroy()
{
    _helpClick.Dispose();
    _sequenceInfoBubble.Kill(false);
}

/*
 * Follows the quests of the current player and turns their events into button state and arrow
 * slides. Init drops the old subscriptions and takes new ones, so it has to run again when the
 * player's data is replaced. EventsUpdated refreshes visibility and pictures, while the three news
 * events go through OnQuestNews to the arrow. The arrow uses two tweens, animationTween out and
 * nextTween back, and their activity decides whether fresh news may restart the slide.
 */
#include "UI/HUD/QuestButton.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/ControlElements/BasicButton.h"
#include "User/Quests/UserQuestsAbstract.h"
#include "User/Quests/UserQuestsIcon.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>

namespace {

// An elastic ease-out: overshoots the target and settles on it.
float ElasticOut(float t)
{
    // The ends are exact on purpose: at t = 1 the formula gives about 1.0005, which would not be
    // quite the target.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    constexpr float period = 2.0f * std::numbers::pi_v<float> / 3.0f;
    // The sine swings around 1 while the power of two fades it. At t = 0.15 the result is about
    // 1.354, the overshoot, and at t = 0.5 it is down to about 1.016.
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * period) + 1.0f;
}

void ShowQuestPicture(const engine::Handle<engine::Image>& picture, bool shown)
{
    if (picture) {
        picture->GetGameObject().SetActive(shown);
    }
}

} // namespace

void QuestButton::Awake()
{
    PutArrowAt(startPos);
    ShowArrow(false);
    ShowCaption();
    // Held apart from _questSubs, because Init clears those and the caption must go on following
    // the language.
    _localeChanged = GameLocalization::OnChangeLocaleEvent.Subscribe([this] { ShowCaption(); });
}

void QuestButton::ShowCaption()
{
    if (caption) {
        caption->SetText(Utils::Localize("quests_icon"));
    }
}

// Without a user or quests nothing is subscribed, and UpdateState then hides the button.
void QuestButton::Init()
{
    RemoveListeners();
    _quests = Game::User != nullptr ? Game::User->Quests : nullptr;
    if (_quests != nullptr) {
        _questSubs.Add(_quests->EventsUpdated.Subscribe([this] { UpdateState(); }));
        _questSubs.Add(_quests->ProgressEvent.Subscribe([this] { OnQuestNews("quest_alarm_progress"); }));
        _questSubs.Add(_quests->EventsNew.Subscribe([this] { OnQuestNews("quest_alarm_new"); }));
        _questSubs.Add(_quests->FinishedEvent.Subscribe([this] { OnQuestNews("quest_alarm_complete"); }));
        // A tap opens the quests as the set's HUD icon does.
        if (BasicButton* button = btn.Get()) {
            // The handler holds the quests weakly and so does not prolong their life; once they
            // are gone a tap does nothing.
            const std::weak_ptr<UserQuestsAbstract> quests = _quests;
            _questSubs.Add(button->onClick().Subscribe([quests](engine::Unit) {
                if (const auto shown = quests.lock()) {
                    shown->UserQuestsIcon()->TryOpenWindow(std::nullopt);
                }
            }));
        }
    }
    UpdateState();
}

// One of the two pictures is on at a time; without quests the "not done" one is chosen, though the
// button itself is hidden.
void QuestButton::UpdateState()
{
    GetGameObject().SetActive(_quests != nullptr && _quests->HasQuestsToShow());
    const bool done = _quests != nullptr && _quests->HasQuestsDone();
    ShowQuestPicture(questsHasDone, done);
    ShowQuestPicture(questsNoDone, !done);
}

bool QuestButton::IsActive() const { return GetGameObject().ActiveInHierarchy(); }

bool QuestButton::IsAnimationGoing() const { return animationTween.IsActive() && nextTween.IsActive(); }

engine::Subject<engine::Unit>* QuestButton::onClick() { return btn ? &btn->onClick() : nullptr; }

void QuestButton::OnQuestNews(std::string_view textKey)
{
    // News for a hidden button is dropped, not queued. During the first half second nextTween has
    // not been made, so news arriving then restarts the slide with its own text; once the arrow
    // moves out, further news is ignored.
    if (!IsActive() || IsAnimationGoing()) {
        return;
    }
    if (text) {
        text->SetText(Game::Localize(textKey));
    }
    StartArrowAnimation();
}

void QuestButton::StartArrowAnimation()
{
    // Both tweens have to stop first, or an earlier way back would pull the arrow home in the
    // middle of the new slide.
    animationTween.Kill();
    nextTween.Kill();
    PutArrowAt(startPos);
    if (!arrow || !startPos || !targetPos) {
        return;
    }
    ShowArrow(true);
    engine::RectTransform* moved = arrow.Get();
    const engine::Vector3 from = startPos->LocalPosition();
    const engine::Vector3 to = targetPos->LocalPosition();
    // The tween runs plain progress from 0 to 1 with a linear ease, because ElasticOut shapes it
    // in the setter; another ease here would distort the curve.
    animationTween = engine::Tween::To([] { return 0.0f; },
        [this, moved, from, to](float t) {
            moved->SetLocalPosition(engine::Vector3::Lerp(from, to, ElasticOut(t)));
            // Called on every step; the check for an active nextTween makes the later calls do
            // nothing.
            ScheduleArrowBack();
        },
        1.0f, ARROW_OUT_TIME)
                         .SetEase(engine::Ease::Linear)
                         .SetDelay(ARROW_DELAY)
                         .SetUnscaled()
                         .SetLink(moved->GetGameObject().LifeToken());
}

// Timed from the first step of the move out, once.
void QuestButton::ScheduleArrowBack()
{
    if (nextTween.IsActive() || !arrow || !startPos) {
        return;
    }
    engine::RectTransform* moved = arrow.Get();
    // Counted from the news, the arrow leaves at 0.5 s, arrives at 1.5 s, starts back at about 0.5
    // + 4.5 = 5.0 s and is hidden at about 5.3 s.
    nextTween = engine::Tween::To([moved] { return moved->LocalPosition(); },
        [moved](engine::Vector3 position) { moved->SetLocalPosition(position); }, startPos->LocalPosition(),
        ARROW_BACK_TIME)
                    .SetDelay(ARROW_STAY_TIME)
                    .SetUnscaled()
                    .SetLink(moved->GetGameObject().LifeToken())
                    .OnComplete([this] {
                        // Both handles are emptied so that the next news finds no slide running
                        // and can time its own way back.
                        animationTween = {};
                        nextTween = {};
                        ShowArrow(false);
                    });
}

void QuestButton::PutArrowAt(const engine::Handle<engine::RectTransform>& place)
{
    if (arrow && place) {
        arrow->SetLocalPosition(place->LocalPosition());
    }
}

// At rest the arrow would stick out on both sides of the button, over what stands beside it.
void QuestButton::ShowArrow(bool shown)
{
    if (arrow) {
        arrow->GetGameObject().SetActive(shown);
    }
}

void QuestButton::RemoveListeners()
{
    _questSubs.Clear();
    _quests = nullptr;
}

// The tweens are linked to the arrow's object, but their callbacks use this component, so they are
// killed here as well.
void QuestButton::OnDestroy()
{
    RemoveListeners();
    _localeChanged.Dispose();
    animationTween.Kill();
    nextTween.Kill();
}

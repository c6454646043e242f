/*
 * Follows one quest set through subscriptions made when data is bound: its updates lead to
 * UpdateState, which sets visibility, picture and pulse together, and its news goes through
 * QueueNews to the progress bubble. Each binding first drops the earlier set's subscriptions, so
 * the icon listens to one set at a time. The pulse sequence is the state that UpdateState,
 * StartPulse, StopPulse and OnDestroy share.
 */
#include "UI/HUD/Offers/QuestsIcon.h"

#include "Game.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/Offers/OfferIconProgressGO.h"
#include "UI/OffersController.h"
#include "User/Quests/UserQuestsAbstract.h"
#include "User/Quests/UserQuestsIcon.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <utility>

namespace {

void ShowQuestsState(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (node) {
        node->SetActive(shown);
    }
}

// A null tutor controller counts as a finished tutorial, so the pulse isn't held back without one.
bool WasMainTutor()
{
    const TutorController* tutor = Game::Tutor();
    return tutor == nullptr || tutor->WasMainTutor();
}

} // namespace

// Replaces the base wake-up: the quests window opens without the group test.
void QuestsIcon::Awake()
{
    // Its own click replaces the base's, so only the base's texts are taken over.
    ListenForLocale();
    if (button) {
        _questsClick = button->onClick().Subscribe([this](engine::Unit) {
            if (OffersController* controller = OffersController::OfHud()) {
                controller->onIconClick(Data(), true, true, false);
            }
        });
    }
}

// The leading :: is needed because inside the class this method's name hides the type of the same
// name.
UserQuestsIcon* QuestsIcon::UserQuestsIcon() const { return dynamic_cast<::UserQuestsIcon*>(Data()); }

std::shared_ptr<UserQuestsAbstract> QuestsIcon::UserQuests() const
{
    const ::UserQuestsIcon* data = UserQuestsIcon();
    return data != nullptr ? data->UserQuests() : nullptr;
}

void QuestsIcon::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    _questSubs.Clear();
    StoreData(std::move(data));
    if (const auto quests = UserQuests()) {
        _questSubs.Add(quests->EventsUpdated.Subscribe([this] { UpdateState(); }));
        _questSubs.Add(quests->ProgressEvent.Subscribe([this] { QueueNews("quest_alarm_progress"); }));
        _questSubs.Add(quests->EventsNew.Subscribe([this] { QueueNews("quest_alarm_new"); }));
        // A quest handed in before the bubble's turn leaves nothing to announce.
        _questSubs.Add(quests->FinishedEvent.Subscribe([this] {
            // The test may run after the icon is destroyed, so it holds a handle and checks it
            // before asking IsValid.
            const engine::Handle<QuestsIcon> self(this);
            QueueNews("quest_alarm_complete", [self] { return self && self->IsValid(); });
        }));
    }
    OnImageAdd();
    UpdateState();
}

// Binding comes first because the events raised below reach the bubble only through its
// subscriptions. A done quest wins: with one done and two to show, only the finished news is
// raised.
void QuestsIcon::SetData(std::shared_ptr<IOfferIconTimerData> data, bool invokeProgress)
{
    SetData(std::move(data));
    const auto quests = UserQuests();
    if (!invokeProgress || quests == nullptr) {
        return;
    }
    if (quests->HasQuestsDone()) {
        quests->InvokeFinishedEvent();
    } else if (quests->HasQuestsToShow()) {
        quests->InvokeEventsNew();
    }
}

void QuestsIcon::QueueNews(const std::string& key, OfferIconProgressGO::StartTest test)
{
    if (OfferIconProgressGO* bubble = ProgressBubble()) {
        bubble->AnimationToQueue(key, std::move(test));
    }
}

bool QuestsIcon::IsValid() const
{
    const auto quests = UserQuests();
    return quests != nullptr && quests->HasQuestsDone();
}

// Without a quest set both flags are false, so the icon hides, takes the not-done picture and
// stops a running pulse.
void QuestsIcon::UpdateState()
{
    const auto quests = UserQuests();
    const bool toShow = quests != nullptr && quests->HasQuestsToShow();
    const bool done = quests != nullptr && quests->HasQuestsDone();
    GetGameObject().SetActive(toShow);
    ShowQuestsState(questsNoDone, !done);
    ShowQuestsState(questsHasDone, done);
    if (toShow && done) {
        // A running pulse is left alone: starting again mid-beat would store a swollen scale as
        // the rest scale.
        if (!_pipiringSequence.IsActive() && WasMainTutor()) {
            StartPulse();
        }
        return;
    }
    StopPulse();
}

// The pulse beats around the button's rest scale, which its panel may have set.
void QuestsIcon::StartPulse()
{
    if (!button) {
        return;
    }
    engine::Transform& rect = button->GetGameObject().GetTransform();
    // A rest scale of 0.8 swells to 0.84 over PULSE_HALF_TIME and shrinks back over the same time,
    // so one beat takes twice that.
    _pulseRest = rect.LocalScale();
    const auto scaleTo = [&rect](engine::Vector3 scale) {
        return engine::Tween::To([&rect] { return rect.LocalScale(); },
            [&rect](engine::Vector3 value) { rect.SetLocalScale(value); }, scale, PULSE_HALF_TIME);
    };
    _pipiringSequence = engine::Sequence::Create()
                            .Append(scaleTo(_pulseRest * PULSE_SCALE))
                            .Append(scaleTo(_pulseRest))
                            .SetLoops(-1)
                            .SetLink(GetGameObject().LifeToken())
                            .Play();
}

// A stopped pulse leaves the button at its rest scale, where every beat ends.
void QuestsIcon::StopPulse()
{
    // With no pulse running, _pulseRest may be older than the button's scale, so nothing is
    // written back.
    if (!_pipiringSequence.IsActive()) {
        return;
    }
    _pipiringSequence.Kill();
    _pipiringSequence = {};
    if (button) {
        button->GetGameObject().GetTransform().SetLocalScale(_pulseRest);
    }
}

void QuestsIcon::OnDestroy()
{
    _questsClick.Dispose();
    OfferIcon::OnDestroy();
    _questSubs.Clear();
    _pipiringSequence.Kill();
}

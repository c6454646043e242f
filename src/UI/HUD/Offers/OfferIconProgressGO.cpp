/*
 * Plays queued messages one at a time in a bubble that slides out of the icon and back.
 * AnimationToQueue adds a message, and TryPlayNextAnimation takes the front one, runs its test and
 * starts the sequence. Each ending, whether played, dropped or failed, goes through OnMessageEnd,
 * which frees the current key and tries the next message. A non-empty current key is what marks
 * the bubble as busy.
 */
#include "UI/HUD/Offers/OfferIconProgressGO.h"

#include "Game.h"
#include "Utils/PromiseUtils/EveryThenPromise.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// Closures cannot be compared: two tests are the same when both are absent or
// both are the same plain function.
bool SameStartTest(const OfferIconProgressGO::StartTest& a, const OfferIconProgressGO::StartTest& b)
{
    // Two absent tests match; one absent and one present do not.
    if (!a || !b) {
        return !a && !b;
    }
    using Plain = bool (*)();
    const Plain* left = a.target<Plain>();
    const Plain* right = b.target<Plain>();
    // A lambda stored as such gives null here, so two messages with the same key and lambda tests
    // both stay in the queue.
    return left != nullptr && right != nullptr && *left == *right;
}

bool SameMessage(const OfferIconProgressGO::Message& a, const OfferIconProgressGO::Message& b)
{
    return a.first == b.first && SameStartTest(a.second, b.second);
}

} // namespace

void OfferIconProgressGO::Awake()
{
    if (arrow && startPos) {
        arrow->SetPosition(startPos->Position());
    }
    ShowArrow(false);
}

// At rest the bubble waits hidden: it is wider than the icon it sits behind.
void OfferIconProgressGO::ShowArrow(bool shown)
{
    if (arrow) {
        arrow->GetGameObject().SetActive(shown);
    }
}

void OfferIconProgressGO::OnEnable()
{
    TryPlayNextAnimation();
    // A sequence paused by OnDisable still holds its key, so the call above starts nothing new and
    // the old one goes on from where it stopped.
    if (_sequence.IsActive()) {
        _sequence.Play();
    }
}

void OfferIconProgressGO::OnDisable()
{
    if (_sequence.IsActive()) {
        _sequence.Pause();
    }
}

void OfferIconProgressGO::OnDestroy()
{
    // The flag comes before the kill: killing resolves the promise, and its end handler must not
    // start the next message on a dying object.
    _destroyed = true;
    _sequence.Kill();
}

void OfferIconProgressGO::AnimationToQueue(const std::string& eventType, StartTest validatorOnStart)
{
    Message message{eventType, std::move(validatorOnStart)};
    if (IsPlaying() && SameMessage(message, _currentKey)) {
        return;
    }
    if (std::any_of(_keysQueue.begin(), _keysQueue.end(),
            [&message](const Message& waiting) { return SameMessage(message, waiting); })) {
        return;
    }
    _keysQueue.push_back(std::move(message));
    TryPlayNextAnimation();
}

void OfferIconProgressGO::TryPlayNextAnimation()
{
    // A message added while the object is hidden stays queued until OnEnable tries again.
    if (_destroyed || IsPlaying() || _keysQueue.empty() || !GetGameObject().ActiveInHierarchy()) {
        return;
    }
    _currentKey = std::move(_keysQueue.front());
    _keysQueue.pop_front();
    if (text) {
        text->SetText(Game::Localize(_currentKey.first));
    }
    engine::Handle<OfferIconProgressGO> self(this);
    EveryThenPromise chain([self] {
        return self ? engine::Promise<void>::Resolved() : engine::Promise<void>::Rejected();
    });
    chain
        .Then([test = _currentKey.second] {
            // The test runs when the message's turn comes, not when it is queued; a rejection
            // skips the slide.
            return !test || test() ? engine::Promise<void>::Resolved() : engine::Promise<void>::Rejected();
        })
        .Then([self] { return self ? self->PlaySequence() : engine::Promise<void>::Rejected(); });
    const auto end = [self] {
        if (self) {
            self->OnMessageEnd();
        }
    };
    // Success and failure share one ending, so a dropped message cannot block the queue.
    chain.Base().Done(end, [end](const std::exception_ptr&) { end(); });
}

// Resolves when the bubble is back at rest, or when its sequence is killed.
engine::Promise<void> OfferIconProgressGO::PlaySequence()
{
    engine::Promise<void> done;
    if (!arrow || !startPos || !targetPos) {
        done.Resolve();
        return done;
    }
    engine::RectTransform& rect = *arrow;
    const auto moveTo = [&rect](engine::Vector3 to, float time) {
        return engine::Tween::To([&rect] { return rect.LocalPosition(); },
            [&rect](engine::Vector3 value) { rect.SetLocalPosition(value); }, to, time);
    };
    const auto finish = [done]() mutable {
        // Completion and kill can both reach this, and only the first may resolve the promise.
        if (done.IsPending()) {
            done.Resolve();
        }
    };
    engine::Handle<OfferIconProgressGO> self(this);
    // The bubble appears at 0.5 s and is out by 1.5 s, rests until 4.5 s and is back at 4.8 s. The
    // link ends the sequence with the object, whose transforms the tweens hold by reference.
    _sequence = engine::Sequence::Create()
                    .InsertCallback(MOVE_OUT_AT,
                        [self] {
                            if (self) {
                                self->ShowArrow(true);
                            }
                        })
                    .Insert(MOVE_OUT_AT, moveTo(targetPos->LocalPosition(), MOVE_OUT_TIME).SetEase(engine::Ease::OutElastic))
                    .Insert(MOVE_BACK_AT, moveTo(startPos->LocalPosition(), MOVE_BACK_TIME))
                    .SetLink(GetGameObject().LifeToken())
                    .OnComplete(finish)
                    .OnKill(finish);
    return done;
}

void OfferIconProgressGO::OnMessageEnd()
{
    ShowArrow(false);
    // The key must be emptied before the next try, which returns at once while IsPlaying is true.
    _currentKey = {};
    _sequence = {};
    TryPlayNextAnimation();
}

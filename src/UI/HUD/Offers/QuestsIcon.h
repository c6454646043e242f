#pragma once
// The quests icon on an offer panel: shown while its quest set has quests to
// show, with the picture of whether one is done, a pulse of its button
// while a quest waits to be handed in (once the main tutorial is behind the
// player), and the set's news (new, progressed, done) on its progress strip.
// It has no time text; a tap goes straight to the quests window.

#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/HUD/Offers/OfferIconProgressGO.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"

class UserQuestsAbstract;
class UserQuestsIcon;

class QuestsIcon : public OfferIcon {
public:
    static constexpr float PULSE_SCALE = 1.05f;
    static constexpr float PULSE_HALF_TIME = 0.5f;

    engine::Handle<engine::GameObject> questsNoDone, questsHasDone;

    // The data as quests icon data; none for other data.
    ::UserQuestsIcon* UserQuestsIcon() const;
    std::shared_ptr<UserQuestsAbstract> UserQuests() const;

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    // With `invokeProgress` the set raises its news (a done quest, else new quests) at once.
    void SetData(std::shared_ptr<IOfferIconTimerData> data, bool invokeProgress);
    void UpdateState();
    // The set has a done quest.
    bool IsValid() const;
    bool IsPulsing() const { return _pipiringSequence.IsActive(); }
    void OnTimer() override {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The set's news slides out on the progress strip, one after another.
    void QueueNews(const std::string& key, OfferIconProgressGO::StartTest test = {});
    void StartPulse();
    void StopPulse();

    engine::Sequence _pipiringSequence;
    engine::Vector3 _pulseRest{1.0f, 1.0f, 1.0f};
    engine::CompositeDisposable _questSubs;
    engine::Disposable _questsClick;
};

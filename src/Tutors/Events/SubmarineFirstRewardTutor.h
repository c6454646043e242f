#pragma once
// Shows how to take threshold 1's free reward once it can be opened: a hand on
// the station's chest, a tap anywhere that opens the rewards tab, the track on
// threshold 1 with a hand on its free chest, and after the reward the premium
// help. It stores nothing: the lobby makes one at each set-up while it is due,
// and keeps it; while one runs only that free chest can be taken, so it lets
// the track go when its lobby closes or goes.

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

class MiniGameMainWindowRewardsScrollController;
class SubmarineMainWindow;
class TutorHand;

namespace engine {
class Transform;
} // namespace engine

class SubmarineFirstRewardTutor {
public:
    static constexpr int THRESHOLD_ID = 1;
    static constexpr const char* CATCHER_NAME = "FakeClick";

    // The running tutorial; none while it does not run.
    static inline SubmarineFirstRewardTutor* Instance = nullptr;

    // "sub_upg_tut" set, the event's room open, threshold 1's free reward untaken
    // and completable, and the tutorial level behind the player.
    static bool NeedTutor();

    // Inert while another one runs.
    explicit SubmarineFirstRewardTutor(SubmarineMainWindow& window);
    ~SubmarineFirstRewardTutor();
    SubmarineFirstRewardTutor(const SubmarineFirstRewardTutor&) = delete;
    SubmarineFirstRewardTutor& operator=(const SubmarineFirstRewardTutor&) = delete;

    void AddHandToButton();
    void OnRewardsShow();
    engine::Promise<void> FocusThreshold();
    void OnFocus();
    void AfterReward();
    void Free();

    engine::Handle<::TutorHand> TutorHand;

private:
    void PointAt(engine::Transform* target);
    void AddCatcher();
    void CloseHand();

    engine::Handle<SubmarineMainWindow> _win;
    engine::Handle<MiniGameMainWindowRewardsScrollController> _scrollController;
    AliveGuard _alive;
};

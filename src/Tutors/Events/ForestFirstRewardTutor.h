#pragma once
// The forest pass's first free reward: once threshold 1 can be opened, the
// lobby is locked with a hand on the game tab's chest; the rewards tab then
// shows threshold 1 on a locked track with a hand on its free chest, and the
// reward stores the key and brings the premium help. While the score falls
// short it checks again after every update of the game tab's bar.

#include "Tutors/Events/ForestEventTutor.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <string>

class MiniGameMainWindowRewardsScrollController;

class ForestFirstRewardTutor : public ForestEventTutor {
public:
    static constexpr const char* KEY = "forest_fst_rwrd_tut";
    static constexpr int THRESHOLD_ID = 1;

    ForestFirstRewardTutor();
    std::string ToString() const override { return "ForestFirstRewardTutor"; }

    // Besides the forest tutorials' test: threshold 1 of the room with its free reward untaken.
    static bool NeedTutor();

    void OnForestMainWindowShow(ForestMainWindow& win);
    void CheckHand();
    void AddHandToButton();
    void OnRewardsShow();
    // Resolves once the track has scrolled to threshold 1 (at once without it).
    engine::Promise<void> FocusThreshold();
    void OnFocus();
    void AfterReward();
    // Also takes the hand away and gives the lobby and its track back.
    void Dispose(bool needSave) override;

protected:
    void OnForestMainWindowOpen(ForestMainWindow& win) override;

private:
    engine::Handle<ForestMainWindow> _win;
    engine::Handle<MiniGameMainWindowRewardsScrollController> _scrollController;
};

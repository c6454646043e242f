#pragma once
// The Hawaii party's tutorial on the party island: the host walks the player
// through the island, the first two guests with the kitchen and the bar, the
// pass at the totem, a last pointer and the leaderboard, and introduces the
// main guest at its stage. Its steps are flags of one setting, each saved as
// its chain settles, so a reload resumes at the first step not yet saved.
// Leaving the map drops the waiting steps unsaved and frees their locks.

#include "Events/PartyEvents.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/Party/HawaiiTutorStep.h"
#include "Tutors/Party/PartyTutor.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class GuestTask;
class MapObjectPartyGuest;
class MapParty;
class UserMap;

class PartyTutorHawaii : public PartyTutor {
public:
    static constexpr std::string_view KEY = "party1_tutor";
    static constexpr std::string_view TUTOR_2_LOCK_KEY = "ptutor2drop";
    static constexpr float INIT_ZOOM = 3.0f;
    static constexpr int INIT_TILE_X = 228;
    static constexpr int INIT_TILE_Y = 160;
    static constexpr float INIT_PAN_SECONDS = 10.0f;
    static constexpr int GUEST_1 = 1;
    static constexpr int GUEST_2 = 2;
    static constexpr int MAIN_GUEST = -1;
    static constexpr const char* TOTEM_TYPE = "party_totem";
    // The leaderboard waits for the pass's third row to be taken.
    static constexpr std::size_t LEADER_BOARD_ROW = 2;

    // Starts at once: it listens to the party map's loads and stage changes.
    PartyTutorHawaii();
    ~PartyTutorHawaii() override;
    std::string ToString() const override { return "PartyTutorHawaii"; }

    std::string PERS_ICON() const override { return "leya"; }
    std::string PERS_NAME() const override { return "director_party1"; }
    std::string EMO_NORMAL() const override { return "normal"; }
    std::string EMO_JOY() const override { return "joy"; }
    std::string EMO_SAD() const override { return "sad"; }
    std::string EMO_PENSIVE() const override { return "pensive"; }
    std::string EMO_SURPRISED() const override { return "surprised"; }

    // Some flag of the step is not saved yet.
    bool NeedTutor(int tutorStep) const override;
    // Adds the step's flags to the saved ones and tells the server; nothing when none is new.
    void SaveTutor(int tutorStep) override;
    // The step runs when due; it is saved whether it ends well or fails.
    engine::Promise<void> CheckAndShow(int tutorStep, std::function<engine::Promise<void>()> tutorPromise) override;

    // Every flag of the step is saved.
    static bool WasTutorStatic(int step);
    // The flags saved under KEY, 0 when absent.
    static int TutorsData();

    // The main run: after the party's start, every step still due, one after another.
    engine::Promise<void> RunMain();

    // The steps of the main run and the main guest's, in the order they run.
    virtual engine::Promise<void> TutorInit();
    virtual engine::Promise<void> TutorGuest1();
    virtual engine::Promise<void> TutorGuest2();
    virtual engine::Promise<void> TutorGuest2Complete();
    virtual engine::Promise<void> TutorBattlePass();
    virtual engine::Promise<void> TutorAfterGuests();
    virtual engine::Promise<void> LeaderBoardTutor();
    virtual engine::Promise<void> TutorMainGuest();

    // The hand on the HUD's leaders button, placed by the leaderboard step.
    engine::Handle<::TutorHand> leadersHand;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

    // The current map when it is the party map.
    static MapParty* Map();
    // Locks and unlocks the input under KEY, remembering whether this tutorial holds it.
    void Lock();
    void Unlock();
    // A line of the host on the left with the normal face.
    engine::Promise<void> Line(const std::string& key);
    // Pending for good once the map this run started on has gone: the step is neither saved nor continued.
    std::function<engine::Promise<void>()> WhileOnMap(std::function<engine::Promise<void>()> next) const;

private:
    using Step = engine::Promise<void> (PartyTutorHawaii::*)();
    // The step, with the input lock it may have left held released as it settles.
    std::function<engine::Promise<void>()> Unlocking(Step step);
    static void SaveSteps(int tutorStep);
    void OnMapLoaded(const UserMap& map);
    void OnMapChange();
    void OnStageChanged(const PartyEvents::StageChanged& event);
    using Guest = engine::Handle<MapObjectPartyGuest>;
    // Rejected once the guest has gone from the map.
    static engine::Promise<void> CameraTo(const Guest& guest, float seconds);
    engine::Promise<Guest> WaitGuest(int id) const;
    // The guest stops and holds its script, with its small bubble, unmirrored.
    static void HoldGuest(const Guest& guest);
    // Locked while the camera reaches the guest; then its two lines, on the guest and on its big bubble.
    engine::Promise<void> GuestIntro(Guest guest, const std::string& firstLine, const std::string& secondLine);
    engine::Promise<void> Guest1Intro(Guest guest);
    engine::Promise<void> Guest1Complete(Guest guest);
    engine::Promise<void> Guest2Cooking(Guest guest, std::shared_ptr<GuestTask> task);
    engine::Promise<void> Guest2Serving(Guest guest, std::shared_ptr<GuestTask> task);
    // Frees the guest, closes its bubbles and completes the task when it can; resolved when it is completed.
    static engine::Promise<void> CompleteTask(const Guest& guest, const std::shared_ptr<GuestTask>& task);
    engine::Promise<void> WaitIngredients(std::shared_ptr<GuestTask> task);
    engine::Promise<void> WaitPassReward();
    engine::Promise<void> WaitLeaderBoardRow();
    engine::Promise<void> WaitLeaderBoardWindow();
    // Unlocks after `seconds`, also after a failure of `chain`.
    engine::Promise<void> UnlockAfter(engine::Promise<void> chain, float seconds);
    void LockDrop();
    void UnlockDrop();
    void ReleaseLocks();

    bool _locked = false;
    bool _dropLocked = false;
    // Raised by every map change: the steps of an earlier map stop there.
    int _mapGeneration = 0;
    engine::Disposable _mapLoad;
    engine::Disposable _mapChange;
    engine::Disposable _dropStart;
    engine::Disposable _dropFinish;
    engine::Disposable _allDropFinish;
    engine::Disposable _screenWatch;
    bool _waitsPassReward = false;
    AliveGuard _alive;
};

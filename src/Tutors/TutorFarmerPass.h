#pragma once
// The farmer pass's tutorials, kept by the tutorial controller (Game::Tutor's
// FarmerPass) rather than in its running list: the pass tutorial flags, read
// from every settings section and saved back one key at a time; the board
// tutorial over the car-orders board with the tutorial car trip and the HUD's
// pass button, played in the map's cut scene "farmerpass_tutor"; and the hooks
// through which the pass screens and the pass model open the numbered hints.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"
#include "User/UserSettings.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Transform;
} // namespace engine
class AbstractWindow;
class MapObjectOrdersBoard;
class OrdersBoardWindow;
class TutorHand;
class UserOfferFarmerPass;

class TutorFarmerPass {
public:
    static constexpr const char* CUT_SCENE_NAME = "farmerpass_tutor";
    static constexpr const char* FP_SEASONS_WINDOW = "fp_seasons";
    static constexpr const char* START_LOCK_KEY = "FarmerPassTutor";
    static constexpr const char* FIRST_REWARD_LOCK_KEY = "TutorFarmerPass1";
    static constexpr const char* TOKENS_LOCK_KEY = "TutorFarmerPass2";
    static constexpr const char* CAR_LOCK_KEY = "TutorFarmerPass3";
    // The tutorial car drives to this cell of the home farm.
    static constexpr IsoCell TUTOR_CAR_POSITION{12, 73};
    static constexpr int OLD_TUTORS = 4;
    static constexpr int NEW_TUTORS = 9;

    // While the board tutorial (or the entry window's tutorial before it) runs.
    static inline bool isFPMapTutor = false;
    // While set, the board's pass icon shows above the tutorial window.
    static inline bool showFPIconAboveWindows = false;
    // Keeps the start check from running twice.
    static inline bool wasTriedToStart = false;
    // Settles the tutorial's cut scene; a pending one is reused.
    static inline std::optional<engine::Promise<void>> EndCutScene;
    // The four above belong to the player who is playing: a player loaded
    // after them starts with no board tutorial running, tried or shown.
    static void ForgetPlayersTutorial();

    TutorFarmerPass() = default;
    ~TutorFarmerPass();
    TutorFarmerPass(const TutorFarmerPass&) = delete;
    TutorFarmerPass& operator=(const TutorFarmerPass&) = delete;

    // Each key the section carries sets its flag to (its integer value > 0),
    // read from the store that has just taken the section.
    void Update(const UserSettings::Data& settings, const UserSettings& store);

    // --- Queries: once entry 1 of either list is set the whole set counts as done.
    bool isOldFarmerPassTutorComplete(int n) const;
    bool isNewFarmerPassTutorComplete(int n) const;
    bool needNewNewFPTutors() const { return !isNewFarmerPassTutorComplete(1); }
    bool isFpMapInitTutorComplete() const { return DoneOr(fpMapInitTutor); }
    bool isFpMapCompleteTutorComplete() const { return DoneOr(fpMapCompleteTutor); }
    bool isFpBorderTutor() const { return DoneOr(fpBorderTutor); }
    bool isFpTokenTutor() const { return DoneOr(fpTokenTutor); }
    bool isFpFirstRewardTutor() const { return DoneOr(fpFirstRewardTutor); }
    bool isFpRewardsTutor() const { return DoneOr(fpRewardsTutor); }
    bool isFpDoubleTokenTutor() const { return DoneOr(fpDoubleTokensTutor); }
    bool isFpMuseumCollTutor() const { return DoneOr(fpMuseumCollTutor); }
    bool isFpPremiumTutor() const { return DoneOr(fpPremiumTutor); }
    bool isFpOrdersTutor() const { return DoneOr(fpOrdersTutor); }
    bool isFpMuseumBuildTutor() const { return fpMuseumBuildTutor; }

    // --- Saves: the flag at once, the key (1) to the server without waiting.
    void saveNewFarmerPassTutor(int n);
    void saveFpMapInitTutor();
    void undoFpMapInitTutor();
    void saveFpMapCompleteTutor();
    void saveFpTokenTutor();
    void saveFpMuseumBuildTutor();

    // --- The board tutorial
    void StartFarmerPassBoardTutor();
    void StartFarmerPassBoardTutorAfterEnterWindow();
    void InnerStartTutor(const std::shared_ptr<UserOfferFarmerPass>& offer, bool needInit);
    engine::Promise<void> StartCutScene();
    // The tutorial car trip with the fake pass order: resolved when the car is
    // back, rejected when the car refuses the send.
    engine::Promise<void> sendCar();

    // --- Hints and hooks
    void CheckFirstRewardTutorCompleted(AbstractWindow& wind);
    // Always false.
    bool OnFPTokenObtain(bool checkOnly);
    engine::Promise<void> OnFPDoubleTokenObtain();
    engine::Promise<void> OnMuseumItemObtain() { return engine::Promise<void>::Resolved(); }
    bool OnFPPrizeObtain(bool checkOnly);

    // A hand over the element that stays until closed; replaces the one kept.
    engine::Promise<void> CreateTutorHand(engine::Transform* target);
    void RemoveTutorHand();
    TutorHand* CurrentHand() const { return tutorHand.Get(); }

    std::array<bool, OLD_TUTORS> fpTutorsOld{};
    std::array<bool, NEW_TUTORS> fpTutorsNew{};
    bool fpMapInitTutor = false;
    bool fpMapCompleteTutor = false;
    bool fpBorderTutor = false;
    bool fpTokenTutor = false;
    bool fpDoubleTokensTutor = false;
    bool fpFirstRewardTutor = false;
    bool fpRewardsTutor = false;
    bool fpMuseumBuildTutor = false;
    bool fpMuseumCollTutor = false;
    bool fpPremiumTutor = false;
    bool fpOrdersTutor = false;
    IsoCell cameraTargetPos{27, 72};

private:
    bool DoneOr(bool flag) const { return isNewFarmerPassTutorComplete(1) || flag; }
    static void Mark(bool& flag, const std::string& key, int value = 1);
    void ContinueStart(const std::shared_ptr<UserOfferFarmerPass>& offer);
    // The board tutorial's steps, one promise each.
    engine::Promise<void> RunBoardTutor(MapObjectOrdersBoard* board, const std::shared_ptr<UserOfferFarmerPass>& offer);
    void ShowBoard(MapObjectOrdersBoard& board);
    engine::Promise<void> PlayOrdersWindow(MapObjectOrdersBoard& board);
    void OnBoardItemClick(OrdersBoardWindow& window);
    void OnSendClick(OrdersBoardWindow& window);
    static void ReleaseBoardTutor();
    void EndBoardTutor();
    void RunFirstRewardTutor(engine::Handle<AbstractWindow> wind);

    engine::Handle<TutorHand> tutorHand;
    engine::Disposable _click;
    AliveGuard _alive;
};

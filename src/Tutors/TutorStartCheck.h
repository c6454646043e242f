#pragma once
// The rows of the tutorial controller's start check: the feature tutorials a
// check past the controller's gate may start, each on its own condition,
// tried in a fixed order, so that of several due the earlier registers first.
// Holds no state; the controller keeps the one flag, its first check.

class TutorController;

class TutorStartCheck {
public:
    // What the rows read of the current player, taken once per check.
    struct Player;

    explicit TutorStartCheck(TutorController& controller) : _controller(controller) {}

    // Every row; only a first check tries the farmer pass's board.
    void Run(bool afterLevelUp, bool firstTutorCheck);
    void CheckHelicopterTutor();
    void RunMiniGameTutors();
    void CheckPartySubmarineTutor();
    void CheckPartyForestTutor();

private:
    void StoryOfferRow();
    void FirstFarmRows(const Player& player);
    void BuildingRows(const Player& player, bool afterLevelUp);
    void CharacterRows(const Player& player);
    void EstateRows(const Player& player);
    void FlowerEventRows();
    void LaterFarmRows(const Player& player);
    void FarmerPassRow(bool firstTutorCheck);
    void ZooRows(const Player& player);

    // A new T goes to the controller, whose duplicate guard may refuse it.
    template <class T, class... Args>
    void Start(Args&&... args);
    template <class T, class... Args>
    void StartIf(bool condition, Args&&... args);
    // Also not while a T (or a subclass) runs.
    template <class T, class... Args>
    void StartIfIdle(bool condition, Args&&... args);

    TutorController& _controller;
};

#pragma once
// The mine and the quarry. At level 1 they are not bought yet: a tap opens the
// need-buy window and a build bubble invites the player once the level allows.
// From level 2 they produce like any building; while a run starts they play
// their work loop, without their finished contracts' icons, and cannot be
// tapped until the server has answered.

#include "Map/MapObjects/MapObjectProduction.h"

#include "engine/core/Promise.h"

#include <memory>

class UserMapObjectMine;

class MapObjectMine : public MapObjectProduction {
public:
    // A run animation is playing.
    bool isWork = false;
    // The player level from which the build bubble shows.
    int needLevel = 0;

    UserMapObjectMine* MineModel() const;

    void AfterInit() override;
    void SetDefaultAnimation() override;
    void PlaySoundOnClick() override;
    bool NeedSleepIcon() const override { return false; }
    void OpenProductionPanel() override;
    using MapObjectProduction::OpenProductionPanel;
    void OnClick(int needPage) override;
    using MapObjectProduction::OnClick;
    void OnTimerProduction() override;

    // The build bubble shows over the owner's unbought mine once the level allows.
    bool CheckAlarm() const;
    // Settles once the server answered the start and the current pass of the
    // work loop has ended; the mine is released whatever the answer.
    engine::Promise<void> RunContract(std::shared_ptr<::Contract> contract);
    using MapObjectProduction::RunContract;

private:
    bool IsCareer() const;
    bool IsOwnMine() const;
    int LevelId() const;
    void PlayWorkLoop(engine::Promise<void> run);
    void ReleaseRun();
    // The finished contracts' icons under the mine, hidden while the run plays.
    void ShowFinishIcons(bool shown);

    engine::Promise<void> _workPass = engine::Promise<void>::Resolved();
};

/*
 * Runs the mine and the career, two kinds of object told apart by the entity's ModelId. At level 1
 * the object is still to be bought: it may show a build bubble, and a tap opens the purchase
 * window. Above that, taps go on to the ordinary production handling. RunContract locks the object
 * with isWork, repeats the work animation until the run settles, and ReleaseRun then gives it
 * back.
 */
#include "Map/MapObjects/MapObjectMine.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/MapObjectPanels.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityConst.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "UI/ContractFinishIconPlacer.h"
#include "UI/Utils/Util.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectMine.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

UserMapObjectMine* MapObjectMine::MineModel() const { return dynamic_cast<UserMapObjectMine*>(UserMapObject.get()); }

bool MapObjectMine::IsCareer() const
{
    return UserMapObject != nullptr && UserMapObject->Entity != nullptr && UserMapObject->Entity->ModelId == EntityConst::ENTITY_CAREER;
}

bool MapObjectMine::IsOwnMine() const
{
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr && UserMapObject->UserMap->IsOwnerCurrent();
}

int MapObjectMine::LevelId() const
{
    // 0 stands for no model or no level, which matches neither the level 1 checks nor a built
    // mine.
    return UserMapObject != nullptr && UserMapObject->Level != nullptr ? UserMapObject->Level->Id : 0;
}

void MapObjectMine::AfterInit()
{
    MapObjectProduction::AfterInit();
    const ::Settings* settings = Game::Settings();
    if (settings != nullptr) {
        needLevel = IsCareer() ? settings->LEVEL_NEED_CAREER : settings->LEVEL_NEED_MINE;
    }
    // The bubble only invites the owner to build, so a friend's mine or one above level 1 does not
    // get the component.
    if (!IsOwnMine() || LevelId() > 1) {
        return;
    }
    engine::Handle<MapObjectMine> self(this);
    AddMapComponent<MapObjectAlarmBaseComponent>().Init(
        std::nullopt,
        [self] {
            // The component may ask after the mine has gone, and the answer is then no.
            const MapObjectMine* mine = self.Get();
            return mine != nullptr && mine->CheckAlarm();
        },
        [](::MapObject& owner) { return MapObjectPanels::Instance().SpawnBubbleBuildPanel(owner); });
}

bool MapObjectMine::CheckAlarm() const
{
    const int playerLevel = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    // IsOwnMine comes first because it also proves that UserMapObject is set, which the last test
    // relies on. For example, with needLevel 10 a player at level 9 sees no bubble, and one at
    // level 10 does unless building has begun.
    return IsOwnMine() && LevelId() == 1 && playerLevel >= needLevel && !UserMapObject->IsUnderConstruction();
}

void MapObjectMine::SetDefaultAnimation()
{
    // While a contract runs the work loop owns the animation, and a default one would cut into it.
    // OnTimerProduction holds back for the same reason.
    if (!isWork) {
        MapObjectProduction::SetDefaultAnimation();
    }
}

void MapObjectMine::OnTimerProduction()
{
    if (!isWork) {
        MapObjectProduction::OnTimerProduction();
    }
}

void MapObjectMine::PlaySoundOnClick()
{
    SoundManager* sound = Game::Sound.Get();
    const ::Entity* entity = UserMapObject != nullptr ? UserMapObject->Entity.get() : nullptr;
    if (sound == nullptr || entity == nullptr) {
        return;
    }
    if (entity->ModelId == EntityConst::ENTITY_MINE) {
        sound->PlaySoundMineClick();
    } else if (entity->ModelId == EntityConst::ENTITY_CAREER) {
        const UserMapObjectProduction* model = ProductionModel();
        // A finished contract is about to be collected, so the career gives the collecting sound
        // instead of its usual click.
        if (model != nullptr && model->HasCompletedContract()) {
            sound->PlaySoundCollectProduction();
        } else {
            sound->PlayCareerClick();
        }
    }
}

void MapObjectMine::OpenProductionPanel() { MapObjectPanels::Instance().OpenVariablePanel(*this, "MineProduction"); }

void MapObjectMine::OnClick(int needPage)
{
    if (!IsOwnMine()) {
        return;
    }
    const GameChecks* checks = Game::Checks.get();
    const bool career = IsCareer();
    // Each kind has its own availability check. This comes before the level test, so an
    // unavailable mine does not offer the purchase.
    if (checks != nullptr && !(career ? checks->IsCareerAvailable(true) : checks->IsMineAvailable(true))) {
        return;
    }
    if (LevelId() == 1) {
        MapObjectPanels::Instance().OpenNeedBuyWindow(*this);
        return;
    }
    MapObjectProduction::OnClick(needPage);
}

engine::Promise<void> MapObjectMine::RunContract(std::shared_ptr<::Contract> contract)
{
    // Set before the model starts the run, so that updates the run causes already find the mine at
    // work.
    isWork = true;
    ShowFinishIcons(false);
    SetIsTouchAvailable(false);
    UserMapObjectMine* model = MineModel();
    // Without a mine model the run counts as rejected and takes the error path below, which
    // unlocks the mine.
    engine::Promise<void> run = model != nullptr ? model->RunContract(std::move(contract)) : engine::Promise<void>::Rejected();
    PlayWorkLoop(run);
    engine::Handle<MapObjectMine> self(this);
    engine::Promise<void> done;
    // A refused or failed run releases the mine too, so it never stays untouchable.
    run.Then([self] {
           // Waits for the animation pass in play when the run settles, so it is not cut short.
           // The field is read only now, because each pass replaces it. A failed run skips this
           // wait.
           const MapObjectMine* mine = self.Get();
           return mine != nullptr ? mine->_workPass : engine::Promise<void>::Resolved();
       })
        .Done(
            [self, done]() mutable {
                if (MapObjectMine* mine = self.Get()) {
                    mine->ReleaseRun();
                }
                done.Resolve();
            },
            [self, done](const std::exception_ptr& error) mutable {
                if (MapObjectMine* mine = self.Get()) {
                    mine->ReleaseRun();
                }
                done.Reject(error);
            });
    return done;
}

void MapObjectMine::PlayWorkLoop(engine::Promise<void> run)
{
    AbstractAnimationController* controller = AnimationController.Get();
    // Ends the loop once the run has settled. With passes of 2 seconds and a run of 5, passes
    // start at about 0, 2 and 4, and the mine is released at about 6.
    if (!run.IsPending() || controller == nullptr) {
        return;
    }
    engine::Handle<MapObjectMine> self(this);
    // The next pass waits a frame: art without these animations ends a pass at once.
    _workPass = controller->PlaySequence({"work", "st_1"}).Then([] { return Utils::NextFrame(); }).Then([self, run] {
        if (MapObjectMine* mine = self.Get()) {
            mine->PlayWorkLoop(run);
        }
    });
}

void MapObjectMine::ReleaseRun()
{
    // Undoes the three changes made at the start of RunContract, on success and failure alike.
    SetIsTouchAvailable(true);
    ShowFinishIcons(true);
    isWork = false;
}

void MapObjectMine::ShowFinishIcons(bool shown)
{
    Util::SetActive(GetGameObject().GetComponentInChildren<ContractFinishIconPlacer>(true), shown);
}

/*
 * Plays the introduction as a chain of promises that begins in Start and is laid out in
 * TutorStart: level, windows, the cut scene's turn, balloon and workshop, then the workshop
 * window. Start hides the workshop, and the animation or its cleanup in EndOfferAnim makes it
 * visible again. mapObjectOffer and _balloon are handles looked up anew at each stage, since
 * either object may vanish between stages. Steps that use members are guarded by _alive, while the
 * input lock and the cinema bars are released without needing the tutorial.
 */
#include "Tutors/Events/Meta1Tutor.h"

#include "Core/Locker.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectStoryOfferWorkshop.h"
#include "Map/MapObjects/MapObjectStoryOfferWorkshopBaloon.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/Events/MetaEventTutor.h"
#include "UI/Screens/LetterboxScreen.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta1Window.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include <stdexcept>

namespace {

engine::Promise<void> WorkshopFailed(const std::string& why)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[Meta1Tutor] " + why)));
}

// Null when the current map is not a MapHome, or is one whose IsFarm is false, so callers need
// this single check.
MapHome* WorkshopFarm()
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr && home->IsFarm() ? home : nullptr;
}

void WorkshopLock(bool locked)
{
    if (Game::Locker == nullptr) {
        return;
    }
    if (locked) {
        Game::Locker->Lock(Meta1Tutor::KEY);
    } else {
        Game::Locker->Unlock(Meta1Tutor::KEY);
    }
}

// Without static data the result is 0, so LevelUpPromise then asks for no more than level 0.
int StoryIslandsLevel()
{
    const StaticData* data = Game::Static.get();
    return data != nullptr && data->Settings != nullptr ? data->Settings->LEVEL_NEED_STORY_ISLANDS : 0;
}

// An object without an animation controller counts as already played, which lets the scene go on
// instead of failing.
engine::Promise<void> PlayAll(MapObject& object, const std::vector<std::string>& animations)
{
    AbstractAnimationController* animation = object.AnimationController.Get();
    return animation != nullptr ? animation->PlaySequence(animations) : engine::Promise<void>::Resolved();
}

} // namespace

Meta1Tutor::Meta1Tutor() : AbstractTutor(KEY)
{
    const auto offer = Game::User != nullptr && Game::User->Offers != nullptr
        ? Game::User->Offers->GetByType<UserStoryOfferMeta1>()
        : nullptr;
    Offer = offer;
    const MapBase* map = Game::Map();
    if (IsAlreadyActive() || offer == nullptr || map == nullptr || !map->IsFarm()) {
        Dispose(false);
    }
}

Meta1Tutor::~Meta1Tutor() { _levelUp.Dispose(); }

void Meta1Tutor::SaveTutorStep(int step)
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetMeta1TutorStep(step);
    }
}

void Meta1Tutor::Start()
{
    const auto offer = Offer.lock();
    // The constructor may have disposed of this tutorial already, and the offer is held weakly, so
    // both are checked before anything is started.
    if (Disposed || offer == nullptr) {
        return;
    }
    AbstractTutor::Start();
    offer->PromiseAdd.Then([] { return Utils::NextFrame(); })
        .Done(_alive.Wrap([this] {
            const MapHome* home = WorkshopFarm();
            MapObjectStoryOffer* building = home != nullptr ? home->GetStoryOfferMapObject() : nullptr;
            auto* workshop = dynamic_cast<MapObjectStoryOfferWorkshop*>(building);
            if (workshop == nullptr) {
                return;
            }
            mapObjectOffer = workshop;
            // Hidden while windows and the level are waited for. PlayBalloonAndWorkshop shows it
            // again at its turn, and EndOfferAnim does so if the scene fails earlier.
            workshop->SetAlpha(0.0f);
            MetaEventTutor::WindowsSettled().Done(
                _alive.Wrap([this] { TutorStart().Catch([](const std::exception_ptr&) {}); }),
                [](const std::exception_ptr&) {});
        }), [](const std::exception_ptr&) {});
}

// Resolves at once when the level is already high enough or there is no user; otherwise it listens
// to level-ups. With a needed level of 10 and a player on 8, reaching 9 changes nothing and 10
// resolves it. A jump from 8 to 11 counts too, as the test is "at least".
engine::Promise<void> Meta1Tutor::LevelUpPromise()
{
    const int need = StoryIslandsLevel();
    if (Game::User == nullptr || (Game::User->Level != nullptr && Game::User->Level->Id >= need)) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> reached;
    _levelUp.Dispose();
    _levelUp = Game::User->LevelUpEvent.Subscribe(
        _alive.Wrap([this, need, reached](const std::shared_ptr<GameLevel>&, const std::shared_ptr<GameLevel>& level) {
            if (level != nullptr && level->Id >= need) {
                _levelUp.Dispose();
                Utils::ResolveOnce(reached);
            }
        }));
    return reached;
}

engine::Promise<void> Meta1Tutor::TutorStart()
{
    // Handed to the map's cut scene component as the sign that this scene is over. The Finally at
    // the end of the chain resolves it on success and on failure alike, so that the component is
    // not left waiting.
    engine::Promise<void> cutScene;
    const std::weak_ptr<const bool> token = _alive.Token();
    // Wraps a step that uses this: once the token has expired the step is not called, and the
    // rejection skips the remaining steps.
    auto alive = [token](auto step) {
        return [token, step]() { return token.expired() ? engine::Promise<void>::Rejected() : step(); };
    };
    return LevelUpPromise()
        .Then([] {
            WindowsController* windows = Game::Windows();
            return windows != nullptr ? windows->WhenAllOpenedAndThenClosed() : engine::Promise<void>::Resolved();
        })
        .Then([cutScene] {
            MapBase* map = Game::Map();
            if (map == nullptr) {
                return engine::Promise<void>::Rejected();
            }
            return map->AddMapComponent<MapDeferredsComponent>().WaitCutSceneEndAndRun(KEY, cutScene, true);
        })
        .Then(alive([this] {
            // Input is locked for the balloon scene alone. The unlock captures nothing, so it also
            // runs when the tutorial was destroyed midway; TutorWindow later takes the same lock
            // afresh.
            WorkshopLock(true);
            return StartOfferAnim().Finally([] { WorkshopLock(false); });
        }))
        .Then([] { return RunStartDialogues(); })
        .Then(alive([this] { return TutorWindow(); }))
        .Finally([cutScene] { Utils::ResolveOnce(cutScene); });
}

engine::Promise<void> Meta1Tutor::StartOfferAnim()
{
    MapHome* home = WorkshopFarm();
    MapObjectStoryOffer* workshop = home != nullptr ? home->GetStoryOfferMapObject() : nullptr;
    if (workshop == nullptr) {
        return WorkshopFailed("No workshop on the farm");
    }
    auto& balloon = home->CreateIsoObject<MapObjectStoryOfferWorkshopBaloon>({0, 0});
    home->AddChild(balloon);
    const IsoCell cell = workshop->Position();
    // Placed relative to the workshop: for a workshop at cell (10, 10) the balloon goes to (8,
    // 11).
    balloon.SetPosition({cell.x - 2, cell.y + 1}, true, true);
    _balloon = &balloon;
    // Camera and bars run beside the balloon and are not waited for; a failure to turn the bars on
    // is ignored.
    if (home->ViewPort) {
        home->ViewPort->MoveTo(cell, CAMERA_SECONDS, 0.0f).Done();
    }
    LetterboxScreen::TurnOn(nullptr, true).Catch([](const std::exception_ptr&) {});
    const std::weak_ptr<const bool> token = _alive.Token();
    return balloon.LoadContentPromise
        .Then([this, token] {
            MapObjectStoryOfferWorkshopBaloon* shown = token.expired() ? nullptr : _balloon.Get();
            return shown == nullptr ? WorkshopFailed("The balloon has gone") : PlayBalloonAndWorkshop(*shown);
        })
        .Finally([this, token] {
            // EndOfferAnim needs the members and is skipped once the tutorial is gone. The bars
            // belong to the screen, so they are turned off in both cases.
            if (!token.expired()) {
                EndOfferAnim();
            }
            return LetterboxScreen::IsOn() ? LetterboxScreen::TurnOff(true) : engine::Promise<void>::Resolved();
        });
}

// The balloon's two clips play to their end first, then the workshop's content is awaited, and
// only then is the workshop made visible and animated. The token is tested again after each wait
// before a member is read.
engine::Promise<void> Meta1Tutor::PlayBalloonAndWorkshop(MapObjectStoryOfferWorkshopBaloon& balloon)
{
    const std::weak_ptr<const bool> token = _alive.Token();
    return PlayAll(balloon, {"st_0_1", "st_1-2"})
        .Then([this, token] {
            MapObjectStoryOfferWorkshop* workshop = token.expired() ? nullptr : mapObjectOffer.Get();
            return workshop != nullptr ? workshop->LoadContentPromise : WorkshopFailed("The workshop has gone");
        })
        .Then([this, token] {
            MapObjectStoryOfferWorkshop* workshop = token.expired() ? nullptr : mapObjectOffer.Get();
            if (workshop == nullptr) {
                return WorkshopFailed("The workshop has gone");
            }
            workshop->SetAlpha(1.0f);
            if (MapObjectStoryOfferWorkshopBaloon* shown = _balloon.Get()) {
                if (AbstractAnimationController* animation = shown->AnimationController.Get()) {
                    // The balloon idles while the workshop's clips play; this promise is not part
                    // of the chain, so its failure cannot stop the scene.
                    animation->Play("st_2-idle", true).Catch([](const std::exception_ptr&) {});
                }
            }
            return PlayAll(*workshop, {"st_0-1", "st_1"});
        });
}

void Meta1Tutor::EndOfferAnim()
{
    // A scene that failed midway must not leave the workshop unseen.
    if (MapObjectStoryOfferWorkshopBaloon* balloon = _balloon.Get()) {
        balloon->Destroy();
    }
    _balloon = {};
    if (MapObjectStoryOfferWorkshop* workshop = mapObjectOffer.Get()) {
        workshop->SetAlpha(1.0f);
    }
}

engine::Promise<void> Meta1Tutor::TutorWindow()
{
    WorkshopLock(true);
    return Utils::Wait(WINDOW_LOCK_SECONDS).Then([] {
        WorkshopLock(false);
        // Stored before the window is looked up, so the step counts even if no window is
        // available. The chain then waits for the window to close, not for the introduction to
        // finish.
        SaveTutorStep(1);
        StoryOfferMeta1Window* window = StoryOfferMeta1Window::Of();
        if (window == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        window->IntroDialog().Catch([](const std::exception_ptr&) {});
        return window->ClosePromise();
    });
}

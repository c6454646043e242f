// Scene 1's welcome screen: it loads under the HUD's top layer, gives input
// back 1.5 s after it shows, and only its first tap starts the house step.

#include "game/SceneUiFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene1.h"
#include "Tutors/TutorBegin/TutorScene1Welcome.h"
#include "Tutors/TutorBegin/TutorSceneBase.h"
#include "UI/HUD/HUD.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the scene on simulated time against a HUD that holds little more than its top layer and an
// input locker. The constructor fills the global HUD and locker pointers before a test builds its
// scene, and the destructor empties them so that nothing later reaches objects of a finished test.
// The test finds the welcome screen by searching the top layer, reads the locker under the
// tutorial's key, and taps by pushing a click into the button's stream.
class TutorScene1Test : public SceneUiFixture {
protected:
    TutorScene1Test()
    {
        Game::Create();
        EventController::Create();
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        auto& hudObject = engine::GameObject::Create("HUD", Canvas);
        Game::HUD = engine::Handle<HUD>(&hudObject.AddComponent<HUD>());
        Game::HUD->hudTopLayer = engine::Handle<engine::GameObject>(&engine::GameObject::Create("hudTopLayer", &hudObject));
        InputLocker = &engine::GameObject::Create("Locker", &hudObject).AddComponent<Locker>();
        Game::Locker = InputLocker;
    }
    ~TutorScene1Test() override
    {
        Game::Locker = nullptr;
        Game::HUD = {};
        AssetsManager::Instance()->Loader.reset();
    }

    // Searched anew at each call: the screen is expected to disappear during the test, so a
    // pointer kept from earlier could dangle.
    TutorScene1Welcome* Welcome() const
    {
        engine::GameObject* top = Game::HUD->hudTopLayer.Get();
        auto found = top != nullptr ? top->GetComponentsInChildren<TutorScene1Welcome>(true) : std::vector<TutorScene1Welcome*>{};
        return found.empty() ? nullptr : found.front();
    }

    Locker* InputLocker = nullptr;
    TutorBegin Driver{TutorBegin::TUTOR_WELCOME_AND_REPAIR_HOME};
};

TEST_F(TutorScene1Test, InputComesBackAfterTheWelcomeShowsAndOnlyTheFirstTapCounts)
{
    auto scene = std::make_shared<TutorScene1>(Driver);
    scene->Run();
    Seconds(0.2f);
    TutorScene1Welcome* welcome = Welcome();
    ASSERT_NE(welcome, nullptr) << "made under the HUD's top layer";
    EXPECT_TRUE(InputLocker->IsLockedByKey(TutorSceneBase::LOCK_KEY));
    // 0.2 s and 1.2 s make 1.4 s since the start, just short of the release; the next 0.5 s goes
    // past it.
    Seconds(1.2f);
    EXPECT_TRUE(InputLocker->IsLockedByKey(TutorSceneBase::LOCK_KEY));
    Seconds(0.5f);
    EXPECT_FALSE(InputLocker->IsLockedByKey(TutorSceneBase::LOCK_KEY)) << "1.5 s after it shows";

    welcome->tapAnywhereButton->OnClick().OnNext(engine::Unit{});
    Seconds(1.0f);
    ASSERT_NE(Welcome(), nullptr) << "still hiding";
    // The second tap comes 1.0 s after the first. At the last check 1.7 s have passed since the
    // first tap but 0.7 s since the second, so a hiding restarted by the second tap would still be
    // running and the screen would still be found.
    Welcome()->tapAnywhereButton->OnClick().OnNext(engine::Unit{});
    Seconds(0.7f);
    EXPECT_EQ(Welcome(), nullptr) << "the second tap did not start the hiding again";
}

} // namespace

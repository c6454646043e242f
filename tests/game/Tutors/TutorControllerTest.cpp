// The tutorial controller: the server's step, the running list with one
// tutorial per class, the main tutorial's start, end and early end under the
// reloader's "MainTutor" lock, the start check's gate, and the bubbles.

#include "game/GameStartFixture.h"
#include "game/Map/MapSceneFixture.h"
#include "game/Localization/FakeLocalizationServices.h"
#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Events/EventController.h"
#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapEvents.h"
#include "Map/MapObjectPanels.h"
#include "Network/Queries/ServerObjects/User/ServerUserInfo.h"
#include "Platform/VideoPlayer.h"
#include "Static/Entities/Entity.h"
#include "Tutors/AbstractTutor.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/Character/CharacterChooseWindow.h"
#include "UI/Screens/Character/ChooseNameWindow.h"
#include "UI/Screens/Video/NewGameVideoScreen.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/AnimalCollectors/UserMapObjectHive.h"
#include "User/Map/UserMapObject.h"

#include "Localization/GameLocalization.h"
#include "UI/ConcretePanels/BubbleThoughts.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Renderable.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The log of what the test tutorials were asked to do, in order. It is shared by the whole file
// and outlives a single test, so whoever compares it clears it first.
std::vector<std::string> Calls;

// Logs through the virtual ToString, so a subclass shows up under its own name without overriding
// Start or Dispose.
class PlainTutor : public ITutor {
public:
    void Start() override { Calls.push_back("start " + ToString()); }
    // The suffix appears only when saving was asked for, so a bare "dispose PlainTutor" also
    // proves that it was not.
    void Dispose(bool needSave) override { Calls.push_back("dispose " + ToString() + (needSave ? " saved" : "")); }
    std::string ToString() const override { return "PlainTutor"; }
};

// A PlainTutor by inheritance but another class by exact type, which is the difference the lookup
// and stop tests turn on.
class PlainTutorChild : public PlainTutor {
public:
    std::string ToString() const override { return "PlainTutorChild"; }
};

class EndedTutor : public AbstractTutor {
public:
    // Marked as over before the controller ever sees it, so it must not count as running when it
    // is added.
    EndedTutor() : AbstractTutor("ended") { Disposed = true; }
    std::string ToString() const override { return "EndedTutor"; }
};

class TutorControllerListTest : public ::testing::Test {
protected:
    TutorControllerListTest() { Calls.clear(); }
    TutorController Controller;
};

TEST_F(TutorControllerListTest, RefreshTakesTheServersStepWithoutItsFraction)
{
    const struct {
        std::optional<float> step;
        int expected;
        bool was;
    } cases[] = {{std::nullopt, 1, false}, {19.7f, 19, false}, {20.0f, 20, true}, {100.0f, 100, true}, {-1.0f, -1, false}};
    // The fraction is cut, not rounded: 19.7 gives 19, which is still below the 20 where the main
    // tutorial counts as done. Rounding would have skipped the rest of it.
    for (const auto& c : cases) {
        TutorController controller;
        ServerUserInfo info;
        info.TutorStep = c.step;
        controller.Refresh(&info);
        // A refresh without user info must keep the step taken just before. With no step from the
        // server the controller stays at its initial 1.
        controller.Refresh(nullptr);
        // The -99 only labels the row without a step in a failure message.
        EXPECT_EQ(controller.MainTutorStep, c.expected) << (c.step ? *c.step : -99.0f);
        EXPECT_EQ(controller.WasMainTutor(), c.was) << c.expected;
    }
}

TEST_F(TutorControllerListTest, OneTutorialPerExactClassRuns)
{
    auto first = std::make_shared<PlainTutor>();
    Controller.AddTutorAndStart(first);
    Controller.AddTutorAndStart(std::make_shared<PlainTutor>());
    Controller.AddTutorAndStart(std::make_shared<PlainTutorChild>());
    Controller.AddTutorAndStart(std::make_shared<EndedTutor>());
    // Null is accepted and ignored, so callers need no check of their own.
    Controller.AddTutorAndStart(nullptr);
    EXPECT_EQ(Calls, (std::vector<std::string>{"start PlainTutor", "start PlainTutorChild"}))
        << "the second of a running class is dropped unstarted; a subclass is its own class";
    EXPECT_TRUE(Controller.HasAnyActiveTutor());
    // The first instance is still the registered one; the second of its class did not replace it.
    EXPECT_EQ(Controller.GetTutor<PlainTutor>(), first.get());
}

TEST_F(TutorControllerListTest, TypeLookupsSeeSubclassesButStoppingIsExact)
{
    Controller.AddTutorAndStart(std::make_shared<PlainTutorChild>());
    EXPECT_TRUE(Controller.TutorsHasType<PlainTutor>());
    // The child is found by the lookup for PlainTutor but is not an exact match, so this call
    // stops nothing.
    Controller.StopTutorIfItExist<PlainTutor>();
    EXPECT_TRUE(Controller.TutorsHasType<PlainTutor>()) << "only an instance of exactly the class is stopped";

    // Now parent and child run side by side, and each stop below must pick its own and leave the
    // other.
    Controller.AddTutorAndStart(std::make_shared<PlainTutor>());
    Controller.StopTutorIfItExist<PlainTutor>();
    EXPECT_EQ(Calls.back(), "dispose PlainTutor");
    Controller.StopTutorIfItExist<PlainTutorChild>();
    EXPECT_EQ(Calls.back(), "dispose PlainTutorChild");
    EXPECT_FALSE(Controller.HasAnyActiveTutor());
}

// Runs the controller inside a started game with its windows and reloader, where the list tests
// above use a bare one.
class TutorControllerMainTest : public GameStartFixture {
protected:
    TutorControllerMainTest()
    {
        BuildMainScene();
        Settings settings;
        // Set before the game starts, so that the main tutorial goes straight to its step. The
        // video test switches it on again for itself.
        settings.NEED_START_VIDEO = false;
        UseSettings(settings);
        StartGame();
        Tutor = Game::Tutor();
        Reloader = Game::GameReloader();
        // The name the player types into the choice window's name window.
        ChooseNameWindow::Answer = [](const ChooseNameWindow::Request&) {
            return engine::Promise<std::string>::Resolved("Ann");
        };
    }
    ~TutorControllerMainTest() override { ChooseNameWindow::Answer = nullptr; }

    // Asks the reloader itself, so the tests see the lock that really holds updates back and not
    // the controller's opinion of it.
    bool Locked() const { return Reloader->IsUpdateLockedByKey(TutorController::MAIN_TUTOR_LOCK_KEY); }

    TutorController* Tutor = nullptr;
    GameReloader* Reloader = nullptr;
};

// Server steps 1 and 0 both start the driver at its step 0, the character choice, and play step 1
// once that is answered. Steps 5 and -1 start as they are and stay there.
TEST_F(TutorControllerMainTest, TheDriverStartsAtTheServersStepAndStepOneIsTheCharacterChoice)
{
    const struct {
        int server;
        int started;
        int afterFrames;
    } cases[] = {{1, 0, 1}, {0, 0, 1}, {5, 5, 5}, {-1, -1, -1}};
    for (const auto& c : cases) {
        Tutor->MainTutorStep = c.server;
        Tutor->StartMainTutor();
        ASSERT_NE(Tutor->MainTutor(), nullptr) << c.server;
        EXPECT_EQ(Tutor->MainTutor()->CurrentStep(), c.started) << c.server;
        EXPECT_TRUE(Tutor->IsMainTutor());
        // One frame for the choice window to open, if this step has one.
        Frames(1);
        // The player picks a character and names it.
        if (auto* choice = Windows->GetOpenWindow<CharacterChooseWindow>()) {
            choice->FemaleBtn();
            choice->Done();
        }
        Frames(3);
        EXPECT_EQ(Tutor->MainTutor()->PlayingStep(), c.afterFrames) << "the choice resolves and the next step plays";
        // The driver has to be gone before the next row starts one at another step.
        Tutor->DisposeMainTutor().Done();
        Frames(1);
    }
}

TEST_F(TutorControllerMainTest, TheNewGameVideoPlaysOnlyBeforeTheCharacterChoice)
{
    Game::Static->Settings->NEED_START_VIDEO = true;
    // A film long enough to be still playing at the end.
    VideoPlayer::RegisterClip(std::filesystem::path(NewGameVideoScreen::IntroPath()).filename().string(), 60);
    std::vector<std::string> opened;
    auto subscription = Windows->WindowOpenEvent.Subscribe([&opened](AbstractWindow* window) { opened.push_back(window->ClassName()); });
    // Step 5 goes first and must open nothing. Since the list is compared as a whole at the end, a
    // video or any other window from that round would show as an extra entry.
    for (int step : {5, 1}) {
        Tutor->MainTutorStep = step;
        Tutor->StartMainTutor();
        Frames(3);
        if (step == 5) {
            // Only the first driver is dropped; the second has to be still there for the check
            // that it waits at step 0.
            Tutor->DisposeMainTutor().Done();
            Frames(1);
        }
    }
    EXPECT_EQ(opened, std::vector<std::string>{"NewGameVideoScreen"});
    EXPECT_EQ(Tutor->MainTutor()->PlayingStep(), 0) << "the driver waits for the video";
    VideoPlayer::ClearClips();
    // The video ends as the scene goes and the choice window opens then: `opened` is gone by that time.
    subscription.Dispose();
}

TEST_F(TutorControllerMainTest, TheFirstHiveBuiltOpensTheBeesHelpPageOnTheNextFrame)
{
    std::vector<std::string> opened;
    auto subscription = Windows->WindowOpenEvent.Subscribe([&opened](AbstractWindow* window) { opened.push_back(window->ClassName()); });
    // Both events carry the same blank entity, so it cannot be what tells the hive apart: the user
    // object itself has to.
    auto entity = std::make_shared<Entity>();
    EventController::TriggerEvent(MapEvents::UserMapObjectStartBuild(std::make_shared<UserMapObject>(70, entity, nullptr)));
    Frames(2);
    EXPECT_TRUE(opened.empty()) << "another building opens nothing";

    EventController::TriggerEvent(MapEvents::UserMapObjectStartBuild(std::make_shared<UserMapObjectHive>(71, entity, nullptr)));
    // Checked before any frame has run: the page is put off, not opened inside the event.
    EXPECT_TRUE(opened.empty()) << "not at once";
    Frames(2);
    EXPECT_EQ(opened, std::vector<std::string>{"InfoImageScreen"});
}

TEST_F(TutorControllerMainTest, TheMainTutorLockLastsFromStartToEndOrEarlyDispose)
{
    int ends = 0;
    auto subscription = Tutor->OnMainTutorEnd.Subscribe([&ends] { ++ends; });
    Tutor->MainTutorStep = 7;
    Tutor->StartMainTutor();
    // The second start must not stack anything: a single end below has to release the lock and
    // raise the end event just once.
    Tutor->StartMainTutor();
    EXPECT_TRUE(Locked());
    Tutor->EndMainTutor();
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Tutor->IsMainTutor());
    EXPECT_EQ(ends, 1);

    // The tutorial can be started again after a regular end, and takes the lock anew.
    Tutor->StartMainTutor();
    EXPECT_TRUE(Locked());
    bool disposed = false;
    // With a tutorial running the promise is given a frame to settle; without one, as below, it
    // settles inside the call.
    Tutor->DisposeMainTutor().Done([&disposed] { disposed = true; });
    Frames(1);
    EXPECT_TRUE(disposed);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(ends, 1) << "an early end raises no end event";

    // The lock is taken by hand with no tutorial behind it. The dispose must still release it, or
    // the reloader would stay locked with nobody left to open it.
    Reloader->UpdateLockOnce(TutorController::MAIN_TUTOR_LOCK_KEY);
    bool resolved = false;
    Tutor->DisposeMainTutor().Done([&resolved] { resolved = true; });
    EXPECT_TRUE(resolved) << "at once without a main tutorial";
    EXPECT_FALSE(Locked());
}

TEST_F(TutorControllerMainTest, TheCheckNeedsAHomeMapThatAdmitsTutorials)
{
    int checks = 0;
    auto subscription = Tutor->OnTutorsCheck.Subscribe([&checks] { ++checks; });
    Tutor->MainTutorStep = 3;
    // Naming the class calls this very version of Check, even if the game's controller is of a
    // derived class that overrides it.
    Tutor->TutorController::Check(false);
    EXPECT_FALSE(Tutor->IsMainTutor()) << "no map: nothing starts";
    EXPECT_EQ(checks, 0);
    // The refused check does not use up the first one; it is still to come when a map is there.
    EXPECT_TRUE(Tutor->FirstTutorCheck());
}

// Tutorials that end themselves from their own code and then read a member,
// as a failure does that settles its promise after Dispose.
int LiveEnders = 0;

// Held as a member by the enders, so the count follows their lifetime. It lives outside them and
// may be read even after the object is gone.
struct EnderCount {
    EnderCount() { ++LiveEnders; }
    ~EnderCount() { --LiveEnders; }
};

// Ends through its own Dispose, which writes nothing to the log; only the read after it does.
class SelfSavingEnder : public AbstractTutor {
public:
    SelfSavingEnder() : AbstractTutor("self_saving_ender") {}
    std::string ToString() const override { return "SelfSavingEnder"; }
    void End()
    {
        Dispose(false);
        // The counter is asked before the member is touched, so a tutorial freed too early is
        // reported by its text instead of being read.
        Calls.push_back(LiveEnders > 0 ? "read " + _note : "read a freed tutorial");
    }

private:
    EnderCount _count;
    std::string _note = "SelfSavingEnder";
};

// The other way to end: through the controller, which calls back into Dispose. That is why its log
// holds a dispose line ahead of the read.
class PlainEnder : public ITutor {
public:
    void Start() override {}
    void Dispose(bool) override { Calls.push_back("dispose PlainEnder"); }
    std::string ToString() const override { return "PlainEnder"; }
    void End()
    {
        Game::Tutor()->DisposeTutor(this);
        Calls.push_back(LiveEnders > 0 ? "read " + _note : "read a freed tutorial");
    }

private:
    EnderCount _count;
    std::string _note = "PlainEnder";
};

// The only shared pointer goes into the controller, so nothing here keeps the tutorial alive while
// End runs. GetTutor gives a bare pointer that must not be used afterwards.
template <class T>
void EndHeldOnlyByTheController(TutorController& controller)
{
    controller.AddTutorAndStart(std::make_shared<T>());
    controller.GetTutor<T>()->End();
}

TEST_F(TutorControllerMainTest, ATutorialThatEndsItselfLivesUntilItsCallReturnsAndNoLonger)
{
    const struct {
        const char* name;
        void (*end)(TutorController&);
        std::vector<std::string> calls;
    } cases[] = {
        {"self-saving", EndHeldOnlyByTheController<SelfSavingEnder>, {"read SelfSavingEnder"}},
        {"plain", EndHeldOnlyByTheController<PlainEnder>, {"dispose PlainEnder", "read PlainEnder"}},
    };
    // Two limits are checked for each kind: it is off the running list as soon as End returns, and
    // its memory is released by the next frame.
    for (const auto& c : cases) {
        Calls.clear();
        c.end(*Tutor);
        EXPECT_EQ(Calls, c.calls) << c.name;
        EXPECT_FALSE(Tutor->HasAnyActiveTutor()) << c.name;
        Frames(1);
        EXPECT_EQ(LiveEnders, 0) << c.name << ": freed on the next frame";
    }

    // Ended in the frame the controller goes: nothing is left for a frame that never comes.
    EndHeldOnlyByTheController<SelfSavingEnder>(*Tutor);
    EndHeldOnlyByTheController<PlainEnder>(*Tutor);
    // No frame has run since the two ended themselves, so the controller's own end has to free
    // them.
    Tutor->TutorController::Dispose().Done();
    EXPECT_EQ(LiveEnders, 0);
}

// Loads two objects of one entity at cells 20,66 and 24,66, so the mask tests compare objects that
// differ only in place and id.
class TutorControllerMapTest : public test::MapSceneFixture {
protected:
    TutorControllerMapTest()
    {
        SetFarm(R"({"map":[[1,100,20,66,0],[2,100,24,66,0]]})");
        // An EXPECT, because the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(Load(Farm()));
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        Frames(2);
    }
    ~TutorControllerMapTest() override
    {
        // The mask and its object are kept in statics. They are cleared while the scene still
        // stands, since this destructor runs before the base fixture's.
        TutorController::ClearMaskOnMapObject();
        AssetsManager::Instance()->Loader.reset();
    }
    static int OrderOf(MapObject& object) { return object.SortingGroup->SortingOrder(); }
    static engine::GameObject& Container() { return Game::Map()->GetGameObject(); }
};

TEST_F(TutorControllerMapTest, TheGateOnTheHomeFarmStartsTheMainTutorialOrRunsTheRows)
{
    TutorController controller;
    int checks = 0;
    auto subscription = controller.OnTutorsCheck.Subscribe([&checks] { ++checks; });
    // At 20 or above the check goes on past the main tutorial: the event fires once and the first
    // check is used up.
    controller.MainTutorStep = 100;
    controller.Check(false);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(controller.FirstTutorCheck());
    EXPECT_FALSE(controller.IsMainTutor());

    TutorController newcomer;
    // The last step that still counts as unfinished, one below the limit of 20.
    newcomer.MainTutorStep = 19;
    newcomer.Check(false);
    EXPECT_TRUE(newcomer.IsMainTutor()) << "below 20 the check starts the main tutorial and nothing else";
    EXPECT_TRUE(newcomer.FirstTutorCheck());
    // The newcomer is a local, so its main tutorial is ended before it goes out of scope.
    newcomer.DisposeMainTutor().Done();
}

TEST_F(TutorControllerMapTest, TwoQuickMasksLeaveOneOnTheSecondObjectAndRestoreTheFirst)
{
    MapObject& first = Shown(1);
    MapObject& second = Shown(2);
    const int firstOrder = OrderOf(first);
    // No frame runs between the two calls, so the first mask is already outdated when it would
    // appear, and must neither stay nor leave its object raised.
    TutorController::SetMaskOnMapObject(&Container(), &first, false);
    TutorController::SetMaskOnMapObject(&Container(), &second, false);
    Frames(5);
    ASSERT_NE(TutorController::TuturMapMask(), nullptr);
    EXPECT_EQ(TutorController::TuturMapMask()->Parent(), &second.GetGameObject());
    EXPECT_EQ(first.GetGameObject().Find("TutorMapBack"), nullptr) << "the stale mask went";
    EXPECT_EQ(OrderOf(first), firstOrder);
    EXPECT_EQ(OrderOf(second), 1000);

    // From here on a mask is really shown, not just asked for. The old object's order comes back
    // inside the call, before any frame.
    TutorController::SetMaskOnMapObject(&Container(), &first, false);
    EXPECT_EQ(OrderOf(second), second.SortingOrder()) << "the shown mask's object gets its own order back";
    Frames(5);
    EXPECT_EQ(TutorController::TuturMapObject(), &first);
    EXPECT_EQ(OrderOf(first), 1000);

    // No container means nowhere to put a mask: the shown one goes, yet the object is still
    // remembered.
    TutorController::SetMaskOnMapObject(nullptr, &second, false);
    Frames(5);
    EXPECT_EQ(TutorController::TuturMapMask(), nullptr) << "without a container only the object is recorded";
    EXPECT_EQ(TutorController::TuturMapObject(), &second);
}

// The mask is drawn over every other object and under its own, and reaches
// past the camera's view on every side.
TEST_F(TutorControllerMapTest, TheMaskDarkensTheWholeViewButItsObject)
{
    MapObject& other = Shown(1);
    MapObject& lit = Shown(2);
    // Opaque looks of their own, as the map's placeholders give them.
    for (MapObject* object : {&other, &lit}) {
        // Full alpha is what opaqueAt looks for below. Without a shape of its own an object might
        // not be found in the drawn list.
        object->GetGameObject().AddComponent<engine::ShapeRenderer>().Polygons.push_back(
            {{{0, 0}, {1, 0}, {1, 1}}, engine::Color{1, 0, 0, 1}});
    }
    TutorController::SetMaskOnMapObject(&Container(), &lit, false);
    Frames(5);
    // The list is in drawing order, so a higher index means drawn later and on top.
    const std::vector<engine::Renderable>& drawn = engine::SceneManager::CollectRenderables();
    // Gives -1 when nothing fits, which is why the mask and the lower object are asserted to be at
    // least 0 before they are compared.
    const auto indexOf = [&drawn](const auto& wanted) {
        const auto found = std::find_if(drawn.begin(), drawn.end(), wanted);
        return found == drawn.end() ? -1 : static_cast<int>(found - drawn.begin());
    };
    // Finds an object by its position and a solid first shape. The position is captured by value,
    // as the local is gone by the time the returned test runs.
    const auto opaqueAt = [](const MapObject& object) {
        const engine::Vector2 at = object.GetGameObject().GetTransform().Position().XY();
        return [at](const engine::Renderable& item) {
            return item.Origin == at && !item.Shapes.empty() && item.Shapes.front().Fill.a == 1;
        };
    };
    // The mask is recognised by its look: a single shape that is neither solid nor fully clear.
    // The first such item in drawing order is taken.
    const int mask = indexOf([](const engine::Renderable& item) {
        return item.Shapes.size() == 1 && item.Shapes.front().Fill.a > 0 && item.Shapes.front().Fill.a < 1;
    });
    ASSERT_GE(mask, 0) << "the mask draws a see-through darkening";
    const int below = indexOf(opaqueAt(other));
    ASSERT_GE(below, 0);
    EXPECT_LT(below, mask);
    // No separate check that it was found is needed: -1 is never greater than the mask's index.
    EXPECT_GT(indexOf(opaqueAt(lit)), mask) << "its own object stands over it";

    const engine::Camera* camera = Game::Map()->ViewPort->Camera();
    ASSERT_NE(camera, nullptr);
    const engine::Vector2 eye = camera->GetTransform().Position().XY();
    // The orthographic size is half the view's height. With a size of 6 and an aspect of 1.5 the
    // view reaches 6 up and down and 9 to each side.
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = halfHeight * camera->Aspect();
    const engine::Renderable& darkening = drawn[static_cast<std::size_t>(mask)];
    for (const engine::Vector2 corner : darkening.Shapes.front().Points) {
        // The shape's points are relative to its origin. Adding the origin and taking away the
        // camera's position gives the distance from the middle of the view, and both axes must lie
        // beyond its edge.
        const engine::Vector2 at = corner + darkening.Origin - eye;
        EXPECT_GT(std::abs(at.x), halfWidth);
        EXPECT_GT(std::abs(at.y), halfHeight);
    }
}

class TutorControllerBubbleTest : public test::FloatingPanelsFixture {
protected:
    // Every text shown in the scene that reads `text`.
    static int Showing(const std::string& text)
    {
        int found = 0;
        for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
            for (const engine::Text* label : root->GetComponentsInChildren<engine::Text>(true)) {
                found += label->GetText() == text ? 1 : 0;
            }
        }
        return found;
    }
};

// Text bubbles that come only when the test answers, in any order.
class HeldTextBubbles : public MapObjectPanels {
public:
    // Stores an open promise and returns it, so the test can settle each request later by its
    // index, in the order the controller asked.
    engine::Promise<Panel> SpawnTextPanel(MapObject&) override { return Requests->emplace_back(); }
    // Shared, because the panels object itself is handed over to MapObjectPanels and the test
    // still needs the list.
    std::shared_ptr<std::vector<engine::Promise<Panel>>> Requests = std::make_shared<std::vector<engine::Promise<Panel>>>();
};

TEST_F(TutorControllerBubbleTest, OnlyTheLatestRequestedTextBubbleStaysWhateverOrderTheyArriveIn)
{
    struct Case {
        const char* name;
        std::vector<std::size_t> arrival;
        bool removedMeanwhile;
    };
    // The arrival holds request indexes: {1, 0} delivers the second bubble first, and the first
    // one then comes too late.
    for (const Case& each : {Case{"in order", {0, 1}, false}, Case{"the later first", {1, 0}, false},
             Case{"removed before they came", {0, 1}, true}}) {
        SCOPED_TRACE(each.name);
        auto panels = std::make_unique<HeldTextBubbles>();
        const auto requests = panels->Requests;
        MapObjectPanels::SetInstance(std::move(panels));
        TutorController controller;
        controller.AddBubble(Shown(1), "first");
        controller.AddBubble(Shown(2), "second");
        if (each.removedMeanwhile) {
            // Both requests are still open here, so removing has to make them stale as well and
            // not only take away a shown bubble.
            controller.RemoveBubble();
        }
        // A newer bubble does not cancel the older request; both stay open and will be answered.
        ASSERT_EQ(requests->size(), 2u);
        std::vector<engine::Handle<engine::GameObject>> bubbles;
        // Each bubble gets a button and a text, the parts the controller can fill once it accepts
        // one.
        for (const char* name : {"bubble 1", "bubble 2"}) {
            auto& bubble = engine::GameObject::Create(name);
            bubble.AddComponent<engine::Button>();
            engine::GameObject::Create("text", &bubble).AddComponent<engine::Text>();
            bubbles.emplace_back(&bubble);
        }
        for (const std::size_t index : each.arrival) {
            requests->at(index).Resolve(bubbles[index]);
        }
        Frames(2);
        EXPECT_FALSE(bubbles[0]) << "the stale bubble is destroyed";
        EXPECT_EQ(static_cast<bool>(bubbles[1]), !each.removedMeanwhile);
        // After a removal the handle is empty too, so this then compares null with null: the
        // controller must hold no bubble.
        EXPECT_EQ(controller.Bubble(), bubbles[1].Get());
        EXPECT_EQ(Showing("second"), each.removedMeanwhile ? 0 : 1);
        controller.RemoveBubble();
        MapObjectPanels::SetInstance(nullptr);
    }
}

TEST_F(TutorControllerBubbleTest, AThoughtOfAKeyIsTranslatedAgainWhenTheLocaleChanges)
{
    TutorController controller;
    // The thought is made before the texts are loaded below, so "Hello" can only come from
    // translating the key again.
    controller.AddThoughtsBubbleSelfLocalized(Shown(1), "tutor_probe_key");
    ASSERT_NE(controller.BubbleThoughts(), nullptr);
    FakeLocalizationServices services;
    const GameLocalization::Texts texts{{"tutor_probe_key", "Hello"}};
    Game::Localization = std::make_shared<GameLocalization>(services);
    Game::Localization->Load(&texts);
    // Raised by hand: loading the texts is kept apart from the signal that makes shown labels
    // refresh.
    GameLocalization::OnChangeLocaleEvent.Invoke();
    EXPECT_EQ(Showing("Hello"), 1);

    // Takes the place of the first thought. It was given as finished text, so the same event must
    // not treat it as a key.
    controller.AddThoughtsBubble(Shown(1), "plain text");
    GameLocalization::OnChangeLocaleEvent.Invoke();
    EXPECT_EQ(Showing("plain text"), 1) << "a thought given as text keeps it";
    // Let go before the local services and texts it was built from go out of scope.
    Game::Localization.reset();
}

} // namespace

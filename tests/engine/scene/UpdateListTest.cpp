/*
 * Checks which components get their per-frame hooks, in what order, and how changes made between
 * or during phases take effect. Small components write "name.Hook" entries to a shared log, a
 * frame is run, and TakeLog hands the entries over and empties the log for the next step. Most
 * tests run one frame first and throw its log away, so that start-up hooks don't mix with the
 * updates under test. Frames come from the fixture's RunFrame, from SceneManager::Update alone, or
 * from an Application that drives the scene.
 */
#include "SceneTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"

#include <functional>

using engine::GameObject;
using engine::Object;
using scenetest::HookLog;
using scenetest::Recorder;

namespace {

class UpdateListTest : public scenetest::SceneTest {};

// Runs the action it is given from its next Update, once.
class Actor : public engine::Component {
public:
    // Set by the test between frames. The action may change or destroy other components while the
    // update phase is still going through them.
    std::function<void()> Next;

protected:
    void Update() override
    {
        if (Next) {
            // The action is moved to a local and Next is emptied before the call. A moved-from
            // std::function has an unspecified value, so without the reset the action could run
            // again in a later frame. Emptying it first also keeps a new Next that the action
            // itself might set.
            auto action = std::move(Next);
            Next = nullptr;
            action();
        }
    }
};

// Records its per-frame hooks only: whichever of them a type overrides.
class FrameLog : public engine::Component {
public:
    explicit FrameLog(std::shared_ptr<HookLog> log) : Log(std::move(log)) {}

protected:
    // Puts the object's name before the hook, as in "late.LateUpdate", so one log can show the
    // order across several objects.
    void Note(const char* hook) { Log->push_back(Name() + "." + hook); }

    std::shared_ptr<HookLog> Log;
};

class PublicLateOnly : public FrameLog {
public:
    using FrameLog::FrameLog;
    void LateUpdate() override { Note("LateUpdate"); }
};

class ProtectedFixedOnly : public FrameLog {
public:
    using FrameLog::FrameLog;

protected:
    void FixedUpdate() override { Note("FixedUpdate"); }
};

class PrivateUpdateOnly : public FrameLog {
public:
    using FrameLog::FrameLog;

private:
    void Update() override { Note("Update"); }
};

// Overrides nothing itself: its base's protected Update still runs.
class InheritsUpdate : public PrivateUpdateOnly {
public:
    using PrivateUpdateOnly::PrivateUpdateOnly;
};

// "late", "fixed" and "update", each overriding only that phase's hook; the last is returned.
GameObject& OnePerPhase(const std::shared_ptr<HookLog>& log)
{
    // The objects are made in the order late, fixed, update, which differs from the order of the
    // phases. A log that reads fixed, update, late can then come only from the phases, not from
    // creation.
    GameObject::Create("late").AddComponent<PublicLateOnly>(log);
    GameObject::Create("fixed").AddComponent<ProtectedFixedOnly>(log);
    GameObject& update = GameObject::Create("update");
    update.AddComponent<PrivateUpdateOnly>(log);
    return update;
}

TEST_F(UpdateListTest, EachOverriddenHookRunsWhateverItsAccess)
{
    OnePerPhase(Log);
    GameObject& inherited = GameObject::Create("inherited");
    inherited.AddComponent<InheritsUpdate>(Log);

    // Two frames show that the order repeats. Within the update phase "update" precedes
    // "inherited", the order in which the two were created.
    RunFrame();
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"fixed.FixedUpdate", "update.Update", "inherited.Update", "late.LateUpdate",
                             "fixed.FixedUpdate", "update.Update", "inherited.Update", "late.LateUpdate"}));
}

// The application's frames, not a test's own driver, must reach every phase:
// a fixed-update hook once went unrun in the game.
TEST_F(UpdateListTest, DrivenFramesRunEveryPhaseUntilTheHandleIsDisposed)
{
    GameObject& update = OnePerPhase(Log);
    engine::Application application;
    engine::Disposable driven = engine::SceneManager::DriveFrames(application);

    // Destroy is deferred: "update" still runs in the first step and is gone in the second. The
    // expected log therefore has three entries for the first step and two for the second.
    Object::Destroy(&update);
    application.Step(0.02f);
    application.Step(0.02f);
    // With the handle disposed, the third step must add nothing to the log.
    driven.Dispose();
    application.Step(0.02f);

    EXPECT_EQ(TakeLog(), (HookLog{"fixed.FixedUpdate", "update.Update", "late.LateUpdate", "fixed.FixedUpdate",
                             "late.LateUpdate"}));
}

// A test harness and its engine host each hook the same application: the
// scene still runs each phase once a frame, and goes on when one lets go.
TEST_F(UpdateListTest, TwoDriversOfOneApplicationRunEachPhaseOnceAFrame)
{
    OnePerPhase(Log);
    engine::Application application;
    engine::Disposable first = engine::SceneManager::DriveFrames(application);
    engine::Disposable second = engine::SceneManager::DriveFrames(application);

    application.Step(0.02f);
    EXPECT_EQ(TakeLog(), (HookLog{"fixed.FixedUpdate", "update.Update", "late.LateUpdate"}));
    // The handle taken last is let go first; the remaining one must keep the scene running without
    // a gap.
    second.Dispose();
    application.Step(0.02f);
    EXPECT_EQ(TakeLog(), (HookLog{"fixed.FixedUpdate", "update.Update", "late.LateUpdate"}));
    first.Dispose();
    application.Step(0.02f);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(UpdateListTest, AComponentThatStopsAskingIsNotVisitedUntilItAsksAgain)
{
    GameObject& object = GameObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>(Log, true);
    RunFrame();
    TakeLog();

    recorder.SetWantsUpdates(false);
    RunFrame();
    RunFrame();
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(recorder.IsActiveAndEnabled()) << "not updating is not disabled";

    recorder.SetWantsUpdates(true);
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.Update", "a.LateUpdate"}));
}

TEST_F(UpdateListTest, ACreatedComponentThatNeverAskedStartsButIsNotUpdated)
{
    GameObject& object = GameObject::Create("a");
    // The wish is withdrawn before the first frame, so no update gets in. Awake, OnEnable and
    // Start still come, because they don't depend on it.
    object.AddComponent<Recorder>(Log, true).SetWantsUpdates(false);
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.Awake", "a.OnEnable", "a.Start"}));
}

TEST_F(UpdateListTest, ChangesMadeByAnEarlierUpdateHoldForTheRestOfThePhase)
{
    // One change made to the victim, with the victim's hooks expected in the frame of the change
    // and in the one after. The actor logs nothing, so its own update never shows.
    struct Case {
        const char* Name;
        std::function<void(Recorder&)> Change;
        HookLog ThisFrame;
        HookLog NextFrame;
    };
    // Destroy waits for the frame's end, so the victim still gets both updates before OnDisable
    // and OnDestroy, while DestroyImmediate takes it away before its turn. A victim disabled and
    // enabled again in one action keeps its turn in the running phase.
    const std::vector<Case> cases = {
        {"disabled", [](Recorder& victim) { victim.SetEnabled(false); }, {"victim.OnDisable"}, {}},
        {"stops asking", [](Recorder& victim) { victim.SetWantsUpdates(false); }, {}, {}},
        {"object deactivated", [](Recorder& victim) { victim.GetGameObject().SetActive(false); }, {"victim.OnDisable"}, {}},
        {"destroyed at the frame's end", [](Recorder& victim) { Object::Destroy(&victim); },
            {"victim.Update", "victim.LateUpdate", "victim.OnDisable", "victim.OnDestroy"}, {}},
        {"destroyed now", [](Recorder& victim) { Object::DestroyImmediate(&victim); }, {"victim.OnDisable", "victim.OnDestroy"}, {}},
        {"disabled and enabled again", [](Recorder& victim) {
             victim.SetEnabled(false);
             victim.SetEnabled(true);
         }, {"victim.OnDisable", "victim.OnEnable", "victim.Update", "victim.LateUpdate"}, {"victim.Update", "victim.LateUpdate"}},
    };
    for (const Case& test : cases) {
        StartOver();
        // The actor is created before the victim and so updates first. The other way round, the
        // victim would have had its Update before the change was made.
        auto& actor = GameObject::Create("actor").AddComponent<Actor>();
        auto& victim = GameObject::Create("victim").AddComponent<Recorder>(Log, true);
        RunFrame();
        TakeLog();

        actor.Next = [&victim, &test] { test.Change(victim); };
        RunFrame();
        EXPECT_EQ(TakeLog(), test.ThisFrame) << test.Name;
        // The actor's action has been used up, so this frame shows only what lasts of the change.
        RunFrame();
        EXPECT_EQ(TakeLog(), test.NextFrame) << test.Name;
    }
}

TEST_F(UpdateListTest, AComponentEnabledDuringUpdateWaitsForTheNextPhase)
{
    auto& actor = GameObject::Create("actor").AddComponent<Actor>();
    auto& victim = GameObject::Create("victim").AddComponent<Recorder>(Log, true);
    RunFrame();
    TakeLog();

    // Here the victim is already disabled when the phase begins, unlike the case that disables and
    // enables it within one action. It misses this Update but is back for LateUpdate in the same
    // frame.
    victim.SetEnabled(false);
    actor.Next = [&victim] { victim.SetEnabled(true); };
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"victim.OnDisable", "victim.OnEnable", "victim.LateUpdate"}));
}

TEST_F(UpdateListTest, UpdatesFollowTheHierarchyAsItChanges)
{
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& c = GameObject::Create("c");
    for (GameObject* object : {&a, &b, &c}) {
        object->AddComponent<Recorder>(Log, true);
    }
    // Runs the update phase alone and keeps only the ".Update" entries, so start-up and disable
    // hooks don't disturb the comparison of the order.
    auto updates = [this] {
        engine::SceneManager::Update();
        HookLog log = TakeLog();
        std::erase_if(log, [](const std::string& hook) { return !hook.ends_with(".Update"); });
        return log;
    };
    // The pass that first meets the new components is not checked; the order is read from the next
    // one.
    updates();
    EXPECT_EQ(updates(), (HookLog{"a.Update", "b.Update", "c.Update"}));

    c.SetAsFirstSibling();
    EXPECT_EQ(updates(), (HookLog{"c.Update", "a.Update", "b.Update"}));

    // The order is depth first, parent before children: b now follows c directly and comes before
    // a, the next root.
    b.SetParent(&c);
    EXPECT_EQ(updates(), (HookLog{"c.Update", "b.Update", "a.Update"}));

    // The child b moves along with c, so both now come after a.
    engine::SceneManager::DontDestroyOnLoad(c);
    EXPECT_EQ(updates(), (HookLog{"a.Update", "c.Update", "b.Update"})) << "kept objects come last";

    GameObject& d = GameObject::Create("d", &a);
    d.AddComponent<Recorder>(Log, true);
    updates();
    EXPECT_EQ(updates(), (HookLog{"a.Update", "d.Update", "c.Update", "b.Update"}));

    // The child d goes with its parent, which leaves only the kept objects.
    Object::DestroyImmediate(&a);
    EXPECT_EQ(updates(), (HookLog{"c.Update", "b.Update"}));
}

TEST_F(UpdateListTest, AnObjectWithoutUpdatesAmongUpdatingOnesKeepsTheOrder)
{
    GameObject& parent = GameObject::Create("parent");
    GameObject& quiet = GameObject::Create("quiet", &parent);
    GameObject& loud = GameObject::Create("loud", &quiet);
    auto& quietRecorder = quiet.AddComponent<Recorder>(Log, true);
    loud.AddComponent<Recorder>(Log, true);
    GameObject& after = GameObject::Create("after");
    after.AddComponent<Recorder>(Log, true);
    RunFrame();
    TakeLog();

    // Parent carries no component at all and quiet no longer updates, yet loud below them must
    // still be reached, and before the later root.
    quietRecorder.SetWantsUpdates(false);
    engine::SceneManager::Update();
    EXPECT_EQ(TakeLog(), (HookLog{"loud.Update", "after.Update"}));

    quietRecorder.SetWantsUpdates(true);
    // Made a root, loud goes behind after, while quiet returns to its old place ahead of it.
    loud.SetParent(nullptr);
    engine::SceneManager::Update();
    EXPECT_EQ(TakeLog(), (HookLog{"quiet.Update", "after.Update", "loud.Update"}));
}

} // namespace

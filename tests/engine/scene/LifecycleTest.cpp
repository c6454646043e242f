/*
 * Checks when component hooks run as game objects are created, switched on and off, and destroyed,
 * and what handles report afterwards. A Recorder writes its object's name and the hook into Log,
 * RunFrame drives the frames, and TakeLog hands over what has gathered and leaves the log empty,
 * so a comparison covers just the stretch since the previous take. Entries are compared as whole
 * ordered lists, which makes an extra, missing or swapped hook fail.
 */
#include "SceneTestSupport.h"

#include <functional>

using engine::GameObject;
using engine::Handle;
using engine::Object;
using scenetest::HookLog;
using scenetest::Recorder;

namespace {

class LifecycleTest : public scenetest::SceneTest {};

// Runs an action from its Update, once.
class OnUpdate : public engine::Component {
public:
    explicit OnUpdate(std::function<void()> action) : _action(std::move(action)) {}

protected:
    void Update() override
    {
        if (_action) {
            // Empties the member before the call, since a moved-from std::function has no
            // specified state and the next Update would otherwise test it. The local also keeps
            // the closure alive while it runs, even if the action changes the components of its
            // own object.
            auto action = std::move(_action);
            _action = nullptr;
            action();
        }
    }

private:
    std::function<void()> _action;
};

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartOnlyOnTheNextUpdate)
{
    GameObject& object = GameObject::Create("a");
    // With true the recorder also logs Update and LateUpdate; without it, as in later tests, those
    // calls leave no entry.
    object.AddComponent<Recorder>(Log, true);
    EXPECT_EQ(TakeLog(), (HookLog{"a.Awake", "a.OnEnable"}));

    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.Start", "a.Update", "a.LateUpdate"}));
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentOfInactiveObjectWakesOnFirstActivation)
{
    GameObject& object = GameObject::Create("a");
    object.SetActive(false);
    object.AddComponent<Recorder>(Log, true);
    RunFrame();
    EXPECT_TRUE(TakeLog().empty());

    object.SetActive(true);
    EXPECT_EQ(TakeLog(), (HookLog{"a.Awake", "a.OnEnable"}));
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DisableAndEnableDeliverHooksAndStopUpdates)
{
    GameObject& object = GameObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>(Log, true);
    RunFrame();
    TakeLog();

    recorder.SetEnabled(false);
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.OnDisable"}));
    EXPECT_FALSE(recorder.IsActiveAndEnabled());

    // No second Start is expected: it belongs to the first frame, whose log was dropped above.
    recorder.SetEnabled(true);
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationReachesChildrenButNotChildrenInactiveThemselves)
{
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    GameObject& hidden = GameObject::Create("hidden", &parent);
    // Switched off before its recorder is added, so that recorder never wakes and the parent's
    // toggling must leave no hidden entry.
    hidden.SetActive(false);
    child.AddComponent<Recorder>(Log);
    hidden.AddComponent<Recorder>(Log);
    TakeLog();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_EQ(TakeLog(), (HookLog{"child.OnDisable", "child.OnEnable"}));
    EXPECT_FALSE(hidden.ActiveInHierarchy());
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsWhenEnabledAgain)
{
    GameObject& object = GameObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>(Log);
    // Comes after OnEnable but before any frame, so Start is still owed; it is paid once when the
    // component is enabled again, which the second of the two frames below confirms.
    recorder.SetEnabled(false);
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.Awake", "a.OnEnable", "a.OnDisable"}));

    recorder.SetEnabled(true);
    RunFrame();
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.OnEnable", "a.Start"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsOnTheFollowingFrame)
{
    GameObject& object = GameObject::Create("a");
    object.AddComponent<OnUpdate>([&object, this] { object.AddComponent<Recorder>(Log, true); });
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.Awake", "a.OnEnable"}));
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameThenLeavesStaleHandles)
{
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    parent.AddComponent<Recorder>(Log, true);
    auto& childRecorder = child.AddComponent<Recorder>(Log);
    Handle<GameObject> parentHandle(&parent);
    Handle<Recorder> childHandle(&childRecorder);
    RunFrame();
    TakeLog();

    Object::Destroy(&parent);
    Object::Destroy(&parent);
    EXPECT_TRUE(parentHandle.IsAlive());
    // Runs Update without the rest of the frame, so the state between the request and the actual
    // destruction can be seen: the parent still updates.
    engine::SceneManager::Update();
    EXPECT_EQ(TakeLog(), (HookLog{"parent.Update"}));

    engine::SceneManager::EndOfFrame();
    // OnDisable reaches the whole tree, parent first, before the first OnDestroy. From here parent
    // and child are dangling references, so just the handles may be asked.
    EXPECT_EQ(TakeLog(), (HookLog{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(parentHandle);
    EXPECT_EQ(parentHandle.Get(), nullptr);
    EXPECT_EQ(childHandle.Get(), nullptr);
    EXPECT_TRUE(engine::SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject)
{
    GameObject& object = GameObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>(Log);
    Handle<Recorder> handle(&recorder);
    TakeLog();

    Object::Destroy(&recorder);
    // Destruction waits for the end of this frame, so the pending Start still comes first.
    RunFrame();
    EXPECT_EQ(TakeLog(), (HookLog{"a.Start", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, NeverWokenComponentGetsNoOnDestroy)
{
    GameObject& object = GameObject::Create("a");
    object.SetActive(false);
    object.AddComponent<Recorder>(Log);
    Object::Destroy(&object);
    RunFrame();
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(LifecycleTest, ImmediateDestroyDuringUpdateSkipsTheVictim)
{
    GameObject& first = GameObject::Create("first");
    GameObject& second = GameObject::Create("second");
    Handle<GameObject> secondHandle(&second);
    first.AddComponent<OnUpdate>([&second] { Object::DestroyImmediate(&second); });
    second.AddComponent<Recorder>(Log, true);
    TakeLog();

    RunFrame();
    // second.Start shows that starts run ahead of the updates in a frame; the object is gone by
    // the time its own Update would be due.
    EXPECT_EQ(TakeLog(), (HookLog{"second.Start", "second.OnDisable", "second.OnDestroy"}));
    EXPECT_FALSE(secondHandle);
}

TEST_F(LifecycleTest, HookDestroyingItsOwnObjectDuringActivationStopsCleanly)
{
    struct SelfDestroyer : engine::Component {
        void OnEnable() override { Object::DestroyImmediate(&GetGameObject()); }
    };
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("child", &parent);
    Handle<GameObject> childHandle(&child);
    // Added ahead of the recorder, so the object is destroyed while its components are still being
    // woken, and the recorder must not get even Awake.
    child.AddComponent<SelfDestroyer>();
    child.AddComponent<Recorder>(Log);

    parent.SetActive(true);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(LifecycleTest, TransformCannotBeDestroyed)
{
    GameObject& object = GameObject::Create("a");
    Handle<engine::Transform> transform(&object.GetTransform());
    Object::Destroy(&object.GetTransform());
    Object::DestroyImmediate(&object.GetTransform());
    RunFrame();
    EXPECT_TRUE(transform.IsAlive());
}

TEST_F(LifecycleTest, HandlesCompareByTargetAndConvertToBase)
{
    GameObject& object = GameObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>(Log);
    Handle<Recorder> derived(&recorder);
    Handle<engine::Component> base = derived;
    EXPECT_TRUE(base == Handle<engine::Component>(&recorder));
    EXPECT_FALSE(base == Handle<engine::Component>(&object.GetTransform()));
    EXPECT_FALSE(Handle<GameObject>().IsAlive());
    Object::DestroyImmediate(&object);
    // Both handles have lost their target, yet still compare equal, while Get turns to null.
    EXPECT_TRUE(base == Handle<engine::Component>(derived));
    EXPECT_EQ(base.Get(), nullptr);
}

} // namespace

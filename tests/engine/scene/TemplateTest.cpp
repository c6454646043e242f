/*
 * Registers builder functions under paths, loads them as templates and instantiates copies. A copy
 * is made by running the builder on a new root, and its components wake only after the builder has
 * returned, provided the parent is active. The recorders' shared log shows when that happens, and
 * the remaining tests cover path matching, replaced builders and a builder that throws.
 */
#include "SceneTestSupport.h"

#include <stdexcept>

using engine::GameObject;
using engine::Resources;
using scenetest::HookLog;
using scenetest::Recorder;

namespace {

class TemplateTest : public scenetest::SceneTest {
protected:
    // Makes a root, a panel and a button, with recorders on the root and the button only, so one
    // active copy logs four hooks.
    void RegisterWindow()
    {
        Resources::Register("Windows/LevelUpScreen", [log = Log](GameObject& root) {
            root.AddComponent<Recorder>(log);
            GameObject& panel = GameObject::Create("Panel", &root);
            GameObject::Create("btnOk", &panel).AddComponent<Recorder>(log);
        });
    }
};

// Records whether its object's subtree was complete when it woke.
struct ChildCounter : engine::Component {
    std::size_t ChildrenAtAwake = 0;
    void Awake() override { ChildrenAtAwake = GetGameObject().ChildCount(); }
};

TEST_F(TemplateTest, InstantiateBuildsAFreshCopyUnderTheParent)
{
    RegisterWindow();
    GameObject& canvas = GameObject::Create("Canvas");
    auto window = Resources::Load("Windows/LevelUpScreen");
    ASSERT_TRUE(window.has_value());

    GameObject& first = window->Instantiate(&canvas);
    GameObject& second = window->Instantiate(&canvas);
    EXPECT_NE(&first, &second);
    // The root takes its name from the last part of the path.
    EXPECT_EQ(first.Name(), "LevelUpScreen");
    EXPECT_EQ(first.Parent(), &canvas);
    EXPECT_EQ(canvas.ChildCount(), 2u);
    ASSERT_NE(first.Find("Panel/btnOk"), nullptr);
    EXPECT_NE(first.Find("Panel/btnOk"), second.Find("Panel/btnOk"));
    // The first copy wakes completely before the second is built, parent before child. Start is
    // absent because no frame has run.
    EXPECT_EQ(TakeLog(), (HookLog{"LevelUpScreen.Awake", "LevelUpScreen.OnEnable", "btnOk.Awake", "btnOk.OnEnable",
                             "LevelUpScreen.Awake", "LevelUpScreen.OnEnable", "btnOk.Awake", "btnOk.OnEnable"}));
}

TEST_F(TemplateTest, ComponentsWakeOnlyOnceTheWholeCopyExists)
{
    Resources::Register("Panels/Board", [](GameObject& root) {
        root.AddComponent<ChildCounter>();
        GameObject::Create("a", &root);
        GameObject::Create("b", &root);
    });
    GameObject& board = Resources::Load("Panels/Board")->Instantiate();
    // The counter was added before "a" and "b", so 2 means its Awake waited for the builder to
    // finish.
    EXPECT_EQ(board.GetComponent<ChildCounter>()->ChildrenAtAwake, 2u);
    // Without a parent, the copy goes into the active scene.
    EXPECT_EQ(board.GetScene(), &engine::SceneManager::GetActiveScene());
}

TEST_F(TemplateTest, CopyUnderAnInactiveParentSleepsUntilShown)
{
    RegisterWindow();
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    Resources::Load("Windows/LevelUpScreen")->Instantiate(&hidden);
    // Even Awake is held back under an inactive parent, not just OnEnable.
    EXPECT_TRUE(TakeLog().empty());
    hidden.SetActive(true);
    // Showing the parent releases Awake and OnEnable for both recorders, 2 * 2 = 4.
    EXPECT_EQ(TakeLog().size(), 4u);
}

TEST_F(TemplateTest, UnregisteredAndWrongCasePathsLoadAsNone)
{
    RegisterWindow();
    EXPECT_TRUE(Resources::Contains("Windows/LevelUpScreen"));
    // Paths must match exactly: case counts in every part, and a trailing slash makes a different
    // path.
    EXPECT_FALSE(Resources::Load("Windows/levelupscreen").has_value());
    EXPECT_FALSE(Resources::Load("windows/LevelUpScreen").has_value());
    EXPECT_FALSE(Resources::Load("Windows/LevelUpScreen/").has_value());
    EXPECT_FALSE(Resources::Load("Windows/Missing").has_value());
    EXPECT_FALSE(Resources::Load("").has_value());
}

TEST_F(TemplateTest, RegisteringAPathAgainReplacesItsBuilder)
{
    Resources::Register("Panels/Info", [](GameObject& root) { GameObject::Create("old", &root); });
    Resources::Register("Panels/Info", [](GameObject& root) { GameObject::Create("new", &root); });
    GameObject& info = Resources::Load("Panels/Info")->Instantiate();
    EXPECT_NE(info.Find("new"), nullptr);
    EXPECT_EQ(info.Find("old"), nullptr);
}

TEST_F(TemplateTest, FailingBuilderLeavesNothingBehind)
{
    Resources::Register("Panels/Broken", [log = Log](GameObject& root) {
        // The part and its recorder already exist when the builder throws, so there is a
        // half-built tree to remove.
        GameObject::Create("part", &root).AddComponent<Recorder>(log);
        throw std::runtime_error("broken art");
    });
    GameObject& canvas = GameObject::Create("Canvas");
    EXPECT_THROW(Resources::Load("Panels/Broken")->Instantiate(&canvas), std::runtime_error);
    EXPECT_EQ(canvas.ChildCount(), 0u);
    // The one root left is the canvas itself.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().RootCount(), 1u);
    // The recorder never woke, and so it is not told of its destruction either.
    EXPECT_TRUE(TakeLog().empty());
}

} // namespace

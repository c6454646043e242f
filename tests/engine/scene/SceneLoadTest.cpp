/*
 * Drives the scene manager through loads and unloads, which are only queued by the call and
 * carried out when a frame runs. The fixture registers three builders, each making one root with a
 * Recorder, so the shared log shows which objects woke or were destroyed and in what order. Tests
 * make a request, run a frame, then read the outcome from the operation's promise and from the
 * names of the loaded scenes.
 */
#include "SceneTestSupport.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using scenetest::HookLog;
using scenetest::Recorder;

namespace {

class SceneLoadTest : public scenetest::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        for (std::string name : {"Preloader", "Main", "Farm"}) {
            // The builder runs long after this loop, so it holds its own copy of the name. It also
            // shares ownership of the log, so the recorders write to the one the fixture reads.
            SceneManager::RegisterScene(name, [name, log = Log](Scene& scene) {
                scene.CreateGameObject(name + "Root").AddComponent<Recorder>(log);
            });
        }
    }

    static std::vector<std::string> SceneNames()
    {
        std::vector<std::string> names;
        for (Scene* scene : SceneManager::LoadedScenes()) {
            names.push_back(scene->Name());
        }
        return names;
    }
};

TEST_F(SceneLoadTest, LoadHappensOnTheNextUpdateWithProgressAndPromise)
{
    auto load = SceneManager::LoadScene("Preloader");
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(load.Progress(), 0.0f);
    // Until a frame has run, the scene cannot be found by name.
    EXPECT_EQ(SceneManager::GetSceneByName("Preloader"), nullptr);

    RunFrame();
    EXPECT_TRUE(load.Completion().IsResolved());
    EXPECT_EQ(load.Progress(), 1.0f);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Preloader"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Preloader");
    EXPECT_EQ(TakeLog(), (HookLog{"PreloaderRoot.Awake", "PreloaderRoot.OnEnable", "PreloaderRoot.Start"}));
}

TEST_F(SceneLoadTest, SingleLoadReplacesScenesButKeepsObjectsMarkedToStay)
{
    SceneManager::LoadScene("Preloader");
    RunFrame();
    GameObject& game = GameObject::Create("Game");
    GameObject& child = GameObject::Create("Sound", &game);
    // Marking a child keeps its whole tree: the root "Game" survives the single load below with
    // "Sound" still under it.
    SceneManager::DontDestroyOnLoad(child);
    GameObject& loose = GameObject::Create("Loose");
    // A handle turns false once its object is destroyed, where the plain reference would dangle.
    engine::Handle<GameObject> looseHandle(&loose);
    SceneManager::LoadScene("Farm", LoadSceneMode::Additive);
    RunFrame();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Preloader", "Farm"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Preloader");
    // Throws away the hooks from the first two loads, so that the comparison at the end covers the
    // single load alone.
    TakeLog();

    SceneManager::LoadScene("Main", LoadSceneMode::Single);
    RunFrame();
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main"}));
    EXPECT_FALSE(looseHandle);
    EXPECT_TRUE(game.ActiveInHierarchy());
    EXPECT_EQ(game.Find("Sound"), &child);
    auto roots = SceneManager::RootObjects();
    ASSERT_EQ(roots.size(), 2u);
    // The new scene's roots are listed before the ones that were kept.
    EXPECT_EQ(roots[0]->Name(), "MainRoot");
    EXPECT_EQ(roots[1], &game);
    // The old scenes are taken down completely, in the order they were loaded, before anything in
    // the new one wakes.
    EXPECT_EQ(TakeLog(), (HookLog{"PreloaderRoot.OnDisable", "PreloaderRoot.OnDestroy", "FarmRoot.OnDisable",
                             "FarmRoot.OnDestroy", "MainRoot.Awake", "MainRoot.OnEnable", "MainRoot.Start"}));
}

TEST_F(SceneLoadTest, UnloadRemovesOneSceneButNeverTheLast)
{
    SceneManager::LoadScene("Main");
    // Both requests wait for the same frame and are carried out in it.
    SceneManager::LoadScene("Farm", LoadSceneMode::Additive);
    RunFrame();
    auto unloadFarm = SceneManager::UnloadScene("Farm");
    auto unloadMissing = SceneManager::UnloadScene("Missing");
    RunFrame();
    EXPECT_TRUE(unloadFarm.Completion().IsResolved());
    // A name that is not loaded rejects the promise instead of throwing from the call.
    EXPECT_TRUE(unloadMissing.Completion().IsRejected());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main"}));

    auto unloadLast = SceneManager::UnloadScene("Main");
    RunFrame();
    EXPECT_TRUE(unloadLast.Completion().IsRejected());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main"}));
}

TEST_F(SceneLoadTest, UnknownSceneRejectsAndChangesNothing)
{
    SceneManager::LoadScene("Main");
    RunFrame();
    // Scene names are case-sensitive, so "main" is unknown although "Main" is registered and
    // loaded.
    auto load = SceneManager::LoadScene("main");
    RunFrame();
    EXPECT_TRUE(load.Completion().IsRejected());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main"}));
}

TEST_F(SceneLoadTest, ObjectsOfASceneWakeOnlyAfterItsBuilderEnded)
{
    // Notes how many roots the scene has at the moment this component wakes.
    struct Seen : engine::Component {
        std::size_t RootsAtAwake = 0;
        void Awake() override { RootsAtAwake = GetGameObject().GetScene()->RootCount(); }
    };
    SceneManager::RegisterScene("Map", [](Scene& scene) {
        scene.CreateGameObject("first").AddComponent<Seen>();
        scene.CreateGameObject("second");
    });
    SceneManager::LoadScene("Map", LoadSceneMode::Additive);
    RunFrame();
    Scene* map = SceneManager::GetSceneByName("Map");
    ASSERT_NE(map, nullptr);
    // The component was added before "second" existed, yet it counts 2. Waking it inside
    // AddComponent would have given 1.
    EXPECT_EQ(map->GetRootGameObjects()[0]->GetComponent<Seen>()->RootsAtAwake, 2u);
}

} // namespace

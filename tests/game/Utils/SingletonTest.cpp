#include "Utils/Singleton.h"

#include "game/GameLoopFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MadeService : public Singleton<MadeService> {};
class FoundService : public Singleton<FoundService> {};
class DoubledService : public Singleton<DoubledService> {};

// Asks for its own instance while it is being made.
class EagerService : public Singleton<EagerService> {
public:
    EagerService* SeenInAwake = nullptr;

protected:
    void Awake() override { SeenInAwake = &Create(); }
};

using SingletonTest = GameLoopFixture;

TEST_F(SingletonTest, CreateMakesOneInstanceOnAnObjectKeptAcrossSceneLoads)
{
    EXPECT_EQ(MadeService::Instance(), nullptr);
    LogRecord log;
    MadeService& made = MadeService::Create();
    EXPECT_EQ(MadeService::Instance(), &made);
    EXPECT_EQ(made.GetGameObject().Name().rfind("(singleton) ", 0), 0u);
    EXPECT_NE(made.GetGameObject().Name().find("MadeService"), std::string::npos);
    ASSERT_EQ(log.Texts(engine::LogLevel::Debug).size(), 1u);

    EXPECT_EQ(&MadeService::Create(), &made);
    EXPECT_EQ(log.Lines().size(), 1u);

    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Other");
    Frames(3);
    EXPECT_EQ(MadeService::Instance(), &made);
}

TEST_F(SingletonTest, CreateUsesAnInstanceAlreadyInTheScene)
{
    auto& holder = engine::GameObject::Create("Holder");
    auto& existing = holder.AddComponent<FoundService>();
    LogRecord log;
    EXPECT_EQ(&FoundService::Create(), &existing);
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug), std::vector<std::string>{"Using instance already created: Holder"});

    engine::Object::DestroyImmediate(&holder);
    EXPECT_EQ(FoundService::Instance(), nullptr);
    EXPECT_NE(&FoundService::Create(), nullptr);
}

TEST_F(SingletonTest, MoreThanOneInstanceIsAnErrorAndTheFirstIsKept)
{
    auto& first = engine::GameObject::Create("First").AddComponent<DoubledService>();
    engine::GameObject::Create("Second").AddComponent<DoubledService>();
    LogRecord log;
    EXPECT_EQ(&DoubledService::Create(), &first);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
        std::vector<std::string>{
            "Something went really wrong  - there should never be more than 1 singleton! Reopening the scene might fix it."});
    EXPECT_TRUE(log.Texts(engine::LogLevel::Debug).empty());
}

TEST_F(SingletonTest, AnInstanceAskingForItselfWhileMadeGetsItself)
{
    EagerService& eager = EagerService::Create();
    EXPECT_EQ(eager.SeenInAwake, &eager);
    EXPECT_EQ(EagerService::Instance(), &eager);
}

} // namespace

// The name choice: the window gets the prepared default name, the action
// waits for the player's answer, and the map's key table takes the name
// without a command on a story island.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Static/Story/Quests/StoryTaskFixture.h"

#include "Localization/GameLocalization.h"
#include "UI/Screens/Character/ChooseNameWindow.h"
#include "User/Map/Components/StaticComponents/UserMapRegexComponent.h"

#include "engine/json/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class ChooseNameActionTest : public test::StoryTaskFixture {
protected:
    ChooseNameActionTest()
    {
        // The callback is static but captures this fixture, so it must be removed again before the
        // fixture dies.
        ChooseNameWindow::Answer = [this](const ChooseNameWindow::Request& request) {
            Asked = request;
            return Chosen;
        };
    }
    ~ChooseNameActionTest() override
    {
        ChooseNameWindow::Answer = nullptr;
        // This body runs before the members are destroyed, so the localization built over
        // _services goes while _services still exists.
        Game::Localization.reset();
    }

    void LoadTexts(const GameLocalization::Texts& texts)
    {
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    std::shared_ptr<AbstractAction> ChooseName(const std::string& params = "[]") const
    {
        return AbstractAction::OfAction(
            engine::json::Node(engine::json::Value::parse(R"({"type": "ch_nm", "params": )" + params + "}")), Quest.get());
    }
    static const UserMapRegexComponent& Keys() { return *Island().GetUserMapComponent<UserMapRegexComponent>(); }

    std::optional<ChooseNameWindow::Request> Asked;
    engine::Promise<std::string> Chosen;
    std::shared_ptr<LocationQuest> Quest = std::make_shared<LocationQuest>();

private:
    FakeLocalizationServices _services;
};

TEST_F(ChooseNameActionTest, TheDefaultsAskWithTheLocalisedInitialNameAndKeepTheAnswerUnderName)
{
    ASSERT_TRUE(LoadIsland());
    LoadTexts({{"change_name_desc", "Rosie"}});
    // Emptied after loading, so that the check at the end sees just what the action itself queues.
    Queued.clear();
    const auto action = ChooseName();
    const engine::Promise<void> run = action->Run();
    // The promise is still pending after this call, because nothing has resolved Chosen yet; what
    // matters here is that the window has been asked.
    Settle(run, 5);
    ASSERT_TRUE(Asked.has_value());
    EXPECT_EQ(Asked->Title, "choose_character_name");
    EXPECT_EQ(Asked->DefaultName, "Rosie");
    EXPECT_TRUE(Asked->IsDefaultNameInitial);
    EXPECT_TRUE(Asked->RemoveDefOnActivate);
    EXPECT_TRUE(Asked->LockClose);
    EXPECT_TRUE(run.IsPending()) << "the scene waits for the name";

    Chosen.Resolve("Bella");
    EXPECT_TRUE(run.IsResolved());
    EXPECT_EQ(Keys().Keys().at("name"), "Bella");
    // The key is stored as "name" in lower case, yet the %NAME% placeholder in capitals finds it.
    EXPECT_EQ(Keys().ConvertString("Hello, %NAME%!"), "Hello, Bella!");
    EXPECT_TRUE(Queued.empty()) << "an island sends no key";
}

TEST_F(ChooseNameActionTest, APlainDefaultIsNotInitialAndTheOwnKeyTakesTheName)
{
    ASSERT_TRUE(LoadIsland());
    // The first parameter replaces the key "name" and the second the default name, so the answer
    // lands under "boat". No texts are loaded here, and the plain "Sea Breeze" reaches the window
    // unchanged.
    const auto action = ChooseName(R"(["boat", "Sea Breeze", "name_the_boat", "ok", "2", "0"])");
    const engine::Promise<void> run = action->Run();
    Settle(run, 5);
    ASSERT_TRUE(Asked.has_value());
    EXPECT_EQ(Asked->DefaultName, "Sea Breeze");
    EXPECT_FALSE(Asked->IsDefaultNameInitial);
    EXPECT_FALSE(Asked->RemoveDefOnActivate);
    Chosen.Resolve("Sea Breeze");
    EXPECT_TRUE(run.IsResolved());
    EXPECT_EQ(Keys().Keys().at("boat"), "Sea Breeze");
}

} // namespace

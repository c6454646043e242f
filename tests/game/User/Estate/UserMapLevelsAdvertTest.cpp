// The advert speed-up of an estate build: a watched advert sends the speed-up
// with the advert's options and ends the timer; one closed early changes nothing.

#include "game/UI/Screens/ScriptedAdverts.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Network/Queries/Operations/IOperation.h"
#include "Static/Areas/Area.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMap.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Runs the advert route of a build speed-up against scripted adverts. The constructor sets up the
// network, makes the advert point ready and starts a timer on the sofa, in a hand-made estate map
// of the player. A test then shows the advert, settles its Answer and lets frames pass before
// looking at the timer and at the commands gathered from the operation manager. The two tests
// differ in whether the answer is resolved or rejected.
class UserMapLevelsAdvertTest : public test::AdvertFixture {
protected:
    static constexpr int POINT = 14;
    static constexpr int SOFA = 7;
    static constexpr std::int64_t NOW = 1'700'000'000;

    UserMapLevelsAdvertTest() : AdvertFixture(std::make_unique<test::ScriptedAdverts>())
    {
        UseNetwork();
        // The request is written to JSON at the moment the operation is added, so the tests
        // compare what it held then. The callback captures the fixture, which ties the
        // subscription to the fixture's lifetime.
        _commands = Manager().OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Commands.push_back(operation->RequestObject()->Write()); });
        ReadyPoint(POINT);
        auto area = std::make_shared<Area>();
        area->Id = 2000;
        area->Type = 2;
        _estate = std::make_unique<UserMap>(Game::User->Uid(), std::move(area));
        Levels = &_estate->AddMapComponent<UserMapLevelsComponent>();
        Levels->AdvertPoint = POINT;
        Levels->SetTimer(SOFA, NOW + 600, 2);
    }
    // Ends the subscription before the members go, so no operation added during teardown can reach
    // a destroyed Commands list.
    ~UserMapLevelsAdvertTest() override { _commands.Dispose(); }

    // The static cast holds because the constructor passed a ScriptedAdverts to the base fixture.
    test::ScriptedAdverts& Adverts() { return static_cast<test::ScriptedAdverts&>(Controller()); }

    UserMapLevelsComponent* Levels = nullptr;
    std::vector<engine::json::Value> Commands;

private:
    std::unique_ptr<UserMap> _estate;
    engine::Disposable _commands;
};

TEST_F(UserMapLevelsAdvertTest, AWatchedAdvertSendsTheSpeedUpWithItsOptionsAndEndsTheBuild)
{
    ASSERT_TRUE(Levels->HasAdvertForSpeedUp());
    int completed = 0;
    Levels->ShowAdForSpeedUp(SOFA, [&] { ++completed; }, [] { FAIL() << "an advert is ready"; });
    EXPECT_EQ(Adverts().Shown, std::vector<int>{POINT});
    EXPECT_TRUE(Levels->HasTimer(SOFA)) << "nothing changes before the advert ends";

    AdOptions options;
    options.Adp_id = POINT;
    options.Stm = 5;
    // The advert's end is played by resolving its answer. The point id in these options is what
    // the command must carry as "adp_id".
    Adverts().Answer.Resolve(options);
    // The completion arrives through the frame loop, so frames have to run before the callback
    // count and the timer are checked.
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Levels->HasTimer(SOFA));
    ASSERT_EQ(Commands.size(), 1U);
    EXPECT_EQ(Commands[0]["action"], "estate_speed_up");
    EXPECT_EQ(Commands[0]["object_id"], SOFA);
    EXPECT_EQ(Commands[0]["adp_id"], POINT);
}

TEST_F(UserMapLevelsAdvertTest, AnAdvertClosedEarlyKeepsTheBuildAndSendsNothing)
{
    int completed = 0;
    Levels->ShowAdForSpeedUp(SOFA, [&] { ++completed; });
    // A rejected answer stands for the advert being closed early. Frames run here too; otherwise
    // the checks would pass merely because nothing had been delivered yet.
    Adverts().Answer.Reject(std::make_exception_ptr(std::runtime_error("closed")));
    Frames(2);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Levels->HasTimer(SOFA));
    EXPECT_TRUE(Commands.empty());
}

} // namespace

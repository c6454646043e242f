// The farmer pass on the home farm: a landed token that completes the pass
// takes the pass's marks off the farm, so a character order's bubble, which
// may have shown a pass reward, goes at once.

#include "game/Map/MapSceneFixture.h"

#include "Core/GameTime.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Map/MapPersOrderController.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Runs one scenario on a loaded home farm: a due character order puts a guest there, the guest's
// bubble is awaited, then the held token count is raised from 9 to 10 against a pass stage of 10.
// The fixture prepares the shared game state (token item, orders, server time, farm layout), and
// the test applies the order before it loads the map. Each change of tokens is followed by a
// direct call to the pass's onChangeItems, after which the bubble is checked with no frame run in
// between.
constexpr std::int64_t PASS_NOW = 1'700'000'000;
constexpr int PASS_TOKEN = 990;

// A guest's bubble is a plain button over the guest.
class GuestBubbles : public MapObjectPanels {
public:
    engine::Promise<Panel> SpawnPersPanel(MapObject& owner) override
    {
        engine::GameObject& bubble = engine::GameObject::Create("bubble", &owner.GetGameObject());
        bubble.AddComponent<BasicButton>();
        return engine::Promise<Panel>::Resolved(Panel(&bubble));
    }
};

class UserOfferFarmerPassTokenIconsTest : public test::MapSceneFixture {
protected:
    // The panel source is replaced before any map loads, so the guest's bubble comes from
    // GuestBubbles.
    UserOfferFarmerPassTokenIconsTest()
    {
        MapObjectPanels::SetInstance(std::make_unique<GuestBubbles>());
        auto token = std::make_shared<Item>();
        token->Id = PASS_TOKEN;
        token->ModelId = std::string(Item::FP_TOKEN);
        Game::Static->Items->All->insert_or_assign(PASS_TOKEN, token);
        Game::User->PersOrders = std::make_shared<UserPersOrders>();
        GameTime::UpdateFromServer(PASS_NOW);
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
    }
    ~UserOfferFarmerPassTokenIconsTest() override
    {
        // The current pass and the pass list are static, so whatever a test leaves in them would
        // carry over into the next one.
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
        Game::User->PersOrders.reset();
        MapObjectPanels::SetInstance(nullptr);
    }

    // A due order: its guest stands on the farm once it loads.
    static void StandingGuest()
    {
        // The order's time, 1699999990, lies ten seconds before PASS_NOW, which is what makes it
        // due.
        const auto section = engine::json::FromText<UserPersOrders::Section>(
            R"({"1": {"tm": 1699999990, "it": [{"id": 4, "cnt": 1}], "rit": [{"id": 1, "cnt": 10}]}})");
        EXPECT_TRUE(section.has_value());
        Game::User->PersOrders->Update(&*section);
    }
    // Gives null when the player has no order with this id, so callers check the result before
    // using it.
    static MapObjectPersOrder* GuestOf(int id)
    {
        const std::shared_ptr<UserPersOrder> order = Game::User->PersOrders->GetById(id);
        return order != nullptr ? Home().PersOrderController->GetByUserPersOrder(*order) : nullptr;
    }
    static void HoldTokens(int count)
    {
        const std::map<int, int> counts{{PASS_TOKEN, count}};
        Game::User->Items->Update(&counts, 1);
    }
    // The division is cut down to whole frames and one is added, so at least the requested time
    // passes.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }
};

} // namespace

TEST_F(UserOfferFarmerPassTokenIconsTest, ATokenThatCompletesThePassTakesTheGuestsBubbleAway)
{
    StandingGuest();
    ASSERT_TRUE(Load(Farm()));
    const engine::Handle<MapObjectPersOrder> guest(GuestOf(1));
    ASSERT_TRUE(guest);
    // The bubble shows and hides in turns of 3 to 6 seconds.
    for (int second = 0; second < 14 && !guest->HasAlarm(); ++second) {
        // Fourteen steps of one second outlast two of the longest turns, 12 seconds, so a hidden
        // phase at the start cannot use up the wait.
        Seconds(1);
    }
    ASSERT_TRUE(guest->HasAlarm()) << "the guest's bubble never showed";

    auto pass = std::make_shared<UserOfferFarmerPass>(7);
    pass->Update(*engine::json::FromText<ServerOfferFarmPass>(R"({"id": 7, "stage": {"1": {"t": 10}}})"));
    // Nine tokens against the stage's ten: the pass stays open, which shows that the bubble's
    // later disappearance comes from completion and not from the call itself.
    HoldTokens(9);
    pass->onChangeItems();
    EXPECT_FALSE(pass->IsCompleted());
    EXPECT_TRUE(guest->HasAlarm()) << "a token short of the pass's end changes nothing on the farm";

    HoldTokens(10);
    pass->onChangeItems();
    EXPECT_TRUE(pass->IsCompleted());
    EXPECT_FALSE(guest->HasAlarm());
}

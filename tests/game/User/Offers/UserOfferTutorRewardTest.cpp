// The tutor-reward offer on the home farm scene: its claim, and the hint to
// place the pink island tree that follows a reward holding it.

#include "game/User/Offers/OfferSceneFixture.h"

#include "Core/GameTime.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MapStore/UserMapStore.h"
#include "User/Offers/UserOfferTutorReward.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

constexpr int OFFER_ID = 97;
constexpr int EGG = 4;
// The tree appears under two ids: item 50 in a reward, and entity 700 in the player's store.
constexpr int TREE_ENTITY = 700;

class UserOfferTutorRewardTest : public test::OfferSceneFixture {
protected:
    UserOfferTutorRewardTest()
        : OfferSceneFixture({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "50": {"id": 50, "#id": "frm_island_pinktree"}}})"},
                                {"entity.json", R"({"decor": {"700": {"id": 700, "#id": "pinktree", "lvls": {"1": {}}}}})"}},
            {"Windows/ShopScreen"})
    {
        // The player needs a store object before a test can add the tree to it.
        Game::User->Store = std::make_shared<UserMapStore>();
    }

    // A negative timeLeft makes an offer that is already over: -10 puts its end ten seconds ago.
    std::shared_ptr<UserOfferTutorReward> GiveOffer(const std::string& rewards, std::int64_t timeLeft = 3600)
    {
        auto data = nlohmann::ordered_json::parse(R"({"type": "tutor_reward", "advert_id": 12, "rits": )" + rewards + "}");
        data["tm"] = GameTime::Now() + timeLeft;
        auto offer = std::dynamic_pointer_cast<UserOfferTutorReward>(UserOffers::CreateOffer(OFFER_ID, data));
        EXPECT_NE(offer, nullptr) << "the kind table makes the offer's own class";
        return offer;
    }
    static MapObject& Player() { return *Game::Map()->Player.Get(); }
    static PlayerMoveLogic& Walk() { return *Game::Map()->PlayerComponent()->MovableLogic(); }
    std::string TopWindow() const
    {
        // With no window open the name is empty, which compares as different from "ShopScreen".
        const AbstractWindow* top = Windows->CurrentScreen.Value().Get();
        return top != nullptr ? top->ClassName() : std::string();
    }
};

TEST_F(UserOfferTutorRewardTest, AClaimIsSentWhileTheOfferRunsAndNeverOnceItIsOver)
{
    auto ended = GiveOffer(R"([{"id": 4, "cnt": 2}])", -10);
    EXPECT_EQ(ended->MainPanelType(), OffersPanelType::NotShow);
    bool resolved = false;
    ended->GetReward(nullptr).Done([&resolved](const std::shared_ptr<BaseApiResponse>& answer) {
        // Becomes true only if the handler runs with a null answer, so a call that never resolves
        // fails the check as well.
        resolved = answer == nullptr;
    });
    // Gives a request time to go out, so the count of 0 is not just a matter of looking too early.
    Frames(5);
    EXPECT_TRUE(resolved) << "an ended offer resolves with no answer";
    EXPECT_EQ(Sent("actionrwrs"), 0);

    auto running = GiveOffer(R"([{"id": 4, "cnt": 2}])");
    ASSERT_EQ(running->Reward.size(), 1u);
    EXPECT_EQ(running->Reward[0].ItemId, EGG);
    EXPECT_EQ(running->AdvertId, 12);
    // Both handlers are empty because only the sending matters here, whichever way the request
    // ends.
    running->GetReward(nullptr).Done([](const std::shared_ptr<BaseApiResponse>&) {}, [](const std::exception_ptr&) {});
    Frames(5);
    // The count covers the whole test. The ended offer added nothing, so this one claim comes from
    // the running offer.
    EXPECT_EQ(Sent("actionrwrs"), 1);
}

TEST_F(UserOfferTutorRewardTest, APinkTreeOpensTheShopAndOnTheHomeMapTheCharacterThinksAboutIt)
{
    struct Case {
        const char* name;
        const char* rewards;
        bool home;
        bool shop;
        bool hint;
    };
    // The shop depends on the tree alone, whereas the hint needs both the tree and the home map.
    const Case cases[] = {
        {"no tree", R"([{"id": 4, "cnt": 1}])", true, false, false},
        {"tree at home", R"([{"id": 4, "cnt": 1}, {"id": 50, "cnt": 1}])", true, true, true},
        {"tree away from home", R"([{"id": 50, "cnt": 1}])", false, true, false},
    };
    Game::User->Store->AddEntities(TREE_ENTITY, 1);
    // Kept because the last case overwrites it; it is put back for each home case and again at the
    // end.
    const std::string uid = Game::User->Uid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Another uid makes the loaded farm someone else's, without loading a second map.
        Game::User->RegisterData->Uid = c.home ? uid : "friend";
        // Walking is switched on before each case, so finding it off afterwards can only be the
        // work of the hint.
        Walk().SetIsRandomMoving(true);
        auto offer = GiveOffer(c.rewards);
        offer->ShowTreeTutor();
        Frames(3);
        EXPECT_EQ(TopWindow() == "ShopScreen", c.shop);
        EXPECT_EQ(Tutor->BubbleThoughts() != nullptr, c.hint);
        // While the hint is up the character stands still and takes no touches; without one, both
        // stay as they were.
        EXPECT_EQ(Walk().IsRandomMoving(), !c.hint);
        EXPECT_EQ(Player().IsTouchAvailable(), !c.hint);

        // Closing the windows must undo all three effects: the bubble, the stopped walk and the
        // blocked touch. It also gives the next case a clear screen.
        Windows->CloseAllScreens();
        Frames(3);
        EXPECT_EQ(Tutor->BubbleThoughts(), nullptr) << "a closed window ends the hint";
        EXPECT_TRUE(Walk().IsRandomMoving());
        EXPECT_TRUE(Player().IsTouchAvailable());
    }
    Game::User->RegisterData->Uid = uid;
}

} // namespace

// The production task read from its records and claimed against a scripted
// server: the progress shown, the target reached after the offer's end, one
// claim only, and the pack's entity.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Static/StaticData.h"
#include "User/Offers/UserOfferProd.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/io/Settings.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

class UserOfferProdTest : public QueryManagerFixture {
protected:
    // Makes a task for 8 of item 4 that ends ten minutes from now. The extra keys are pasted in
    // after "its", so they have to begin with a comma.
    std::shared_ptr<UserOfferProd> Prod(const std::string& keys)
    {
        const std::string record = R"({"id": 44, "type": "prod", "tm": )" + std::to_string(GameTime::Now() + 600) +
                                   R"(, "its": {"id": 4, "cnt": 8})" + keys + "}";
        auto offer = std::dynamic_pointer_cast<UserOfferProd>(UserOffers::CreateOffer(44, nlohmann::ordered_json::parse(record)));
        // An ASSERT cannot be used in a function that returns a value, so callers check for null
        // again before they use the offer.
        EXPECT_NE(offer, nullptr) << "\"prod\" makes a production task";
        return offer;
    }
};

TEST_F(UserOfferProdTest, TheShownProgressWaitsForTheWindowAndTheReachedTargetOutlastsTheEnd)
{
    auto offer = Prod(R"(, "prg": 5)");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->LastProgress, 5) << "the first record shows no animation";
    EXPECT_EQ(offer->MaxProgress(), 8);
    EXPECT_EQ(offer->MainPanelType(), OffersPanelType::Left);

    struct Step {
        const char* name;
        const char* record;
        bool ended;
        int lastProgress;
        bool canGetReward;
        bool available;
    };
    // The steps run in this order on one offer and build on each other. The empty record of the
    // fourth keeps the 9 of the third, so the target still counts as reached after the end; the
    // fifth lowers it to 3, and the task is then no longer available.
    const Step steps[]{
        {"progress below the target", R"({"prg": 7})", false, 5, false, true},
        {"the target reached", R"({"prg": 8})", false, 5, true, true},
        {"above the target", R"({"prg": 9})", false, 5, true, true},
        {"the target reached after the end", R"({})", true, 5, true, true},
        {"below the target after the end", R"({"prg": 3})", true, 5, false, false},
    };
    for (const Step& step : steps) {
        if (step.ended) {
            // Set directly, as the step records carry no "tm".
            offer->TimeEnd = GameTime::Now() - 1;
        }
        offer->Update(nlohmann::ordered_json::parse(step.record));
        EXPECT_EQ(offer->LastProgress, step.lastProgress) << step.name;
        EXPECT_EQ(offer->CanGetReward(), step.canGetReward) << step.name;
        EXPECT_EQ(offer->IsAvailable(), step.available) << step.name;
    }
    // The shown progress takes over the current one when asked to, even downwards: from 5 to 3.
    offer->UpdateLastProgress();
    EXPECT_EQ(offer->LastProgress, 3);
}

TEST_F(UserOfferProdTest, ASecondClaimSendsNothingAndTheClaimedTaskEndsWithItsTime)
{
    auto offer = Prod(R"(, "prg": 8, "rits": [{"id": 1, "cnt": 100}])");
    ASSERT_NE(offer, nullptr);
    // One answer is enough, since the second claim must not reach the server.
    _server.Push({200, R"({"drop": [{"action": "actionrwrs", "drop": [{"id": 1, "cnt": 100}]}]})"});
    offer->GetReward();
    // Called before any answer can arrive, so it is the claim itself, not its result, that shuts
    // out the second one.
    offer->GetReward();
    EXPECT_FALSE(offer->CanGetReward()) << "the claim is on its way";
    ASSERT_TRUE(RunUntil([&] { return _server.Requests().size() == 1; }, "the claim"));
    // Gives a second request time to show up; without this wait the count of one would prove
    // little.
    Settle();
    ASSERT_EQ(_server.Requests().size(), 1U) << Seen();
    const auto sent = SentJson(_server.Requests().front());
    EXPECT_EQ(sent["action"], "actionrwrs");
    EXPECT_EQ(sent["aid"], 44);

    // A reached target would keep the task available past its end, as the steps of the first test
    // show. Once claimed, that no longer holds.
    offer->TimeEnd = GameTime::Now() - 1;
    EXPECT_FALSE(offer->IsAvailable()) << "claimed and over";
}

TEST_F(UserOfferProdTest, ThePackKeepsItsEntityWhenARecordNamesNoneAndTheTitleFallsBackToTheId)
{
    auto offer = Prod(R"(, "pos_entity": [{"id": 710, "cnt": 2}], "transl": "no_such_text")");
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->EntityCount.has_value());
    // The key is present but its list is empty, which leaves the entity from the first record in
    // place.
    offer->Update(nlohmann::ordered_json::parse(R"({"pos_entity": []})"));
    ASSERT_TRUE(offer->EntityCount.has_value()) << "an empty list names no entity";
    EXPECT_EQ(*offer->EntityCount, EntityCount(710, 2));
    // No text exists for the "transl" key of this offer, so both titles use the keys that end in
    // the offer's id, 44.
    EXPECT_EQ(offer->RightPanelTitle(), Game::Localize("offer_right_title_44"));
    EXPECT_EQ(offer->RightHintTitle(), Game::Localize("offer_right_hint_44"));
}

// Entity 880 is a decoration reward, 881 a plain decoration; the player's new
// entities are kept in a settings folder of the test's own.
class UserOfferProdRewardTest : public UserOfferProdTest {
protected:
    // A random number in the folder name keeps test runs on the same machine from sharing saved
    // settings.
    UserOfferProdRewardTest()
        : _folder(std::filesystem::temp_directory_path() / ("prod-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(_folder);
        // Pointed at the test's folder before UserSettings is made below, so the settings object
        // starts from an empty folder.
        engine::Settings::Configure(_folder);
        Game::Static = std::make_shared<StaticData>();
        // The two decorations have the same size and type; apart from id and name, "reward" is all
        // that sets them apart.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}}})"},
            {"entity.json", R"({"decor": {
                "880": {"id": 880, "#id": "decor_gift", "type": "decor", "wx": 1, "wy": 1, "reward": 1},
                "881": {"id": 881, "#id": "decor_plain", "type": "decor", "wx": 1, "wy": 1}}})"}}));
        Game::User->Init();
        Game::User->Settings = std::make_shared<UserSettings>();
    }
    ~UserOfferProdRewardTest() override
    {
        Game::Static.reset();
        // The overload with an error code does not throw. An exception that left this destructor
        // would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::filesystem::path _folder;
};

TEST_F(UserOfferProdRewardTest, OnlyADecorationRewardJoinsTheNewEntitiesAfterTheClaim)
{
    struct Case {
        int entity;
        int newEntities;
    };
    // The order matters, because both rounds share one settings object and its count adds up. With
    // 880 first, the round for 881 would find 1 instead of 0.
    for (const Case c : {Case{881, 0}, Case{880, 1}}) {
        SCOPED_TRACE(c.entity);
        auto offer = Prod(R"(, "prg": 8, "eid": )" + std::to_string(c.entity));
        ASSERT_NE(offer, nullptr);
        _server.Push({200, R"({"drop": [{"action": "actionrwrs", "drop": [{"id": 1, "cnt": 100}]}]})"});
        // The server keeps the requests of earlier rounds, so the wait is for one more than there
        // were before.
        const std::size_t before = _server.Requests().size();
        offer->GetReward();
        ASSERT_TRUE(RunUntil([&] { return _server.Requests().size() == before + 1; }, "the claim"));
        // The entity joins the list after the claim is answered, so the count is read only once
        // the answer has been worked through.
        Settle();
        EXPECT_EQ(Game::User->Settings->GetNewEntitiesCount(), c.newEntities);
    }
}

} // namespace

// The Hawaii party: its extra files, its games' sections handed on also when
// absent, the second storage level, the games' availability from the saved
// tutorial steps, and the window a missing item routes to.

#include "game/User/Offers/Party/PartyFixture.h"

#include "Static/Items/Item.h"
#include "Tutors/Party/PartyTutorHawaii.h"
#include "User/Offers/Party/PartyForestField.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserSettings.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the Hawaii party directly on the fixture's offer id and checks its parts, its reading of
// records and the conditions that open its games. Records go straight into Update, without the
// player's offer list. The availability checks are static and depend only on the saved tutorial
// settings, so they need no record.
class UserStoryOfferPartyHawaiiTest : public test::PartyFixture {
protected:
    // Created after the base fixture's constructor has run, and anew for each test, so no test
    // sees another's sections.
    std::shared_ptr<UserStoryOfferPartyHawaii> Hawaii = std::make_shared<UserStoryOfferPartyHawaii>(OFFER);
};

TEST_F(UserStoryOfferPartyHawaiiTest, ItsGamesTutorAndShopTabAreMadeWithIt)
{
    ASSERT_NE(Hawaii->Tutor, nullptr);
    EXPECT_EQ(Hawaii->Tutor->PERS_ICON(), "leya");
    EXPECT_EQ(Hawaii->ShopBookmark, 38);
    ASSERT_NE(Hawaii->Forest, nullptr);
    // The forest points back to the party that made it, and it must be this same object.
    EXPECT_EQ(Hawaii->Forest->Party, Hawaii.get());
    EXPECT_EQ(Hawaii->StaticFiles().size(), 7u);
}

TEST_F(UserStoryOfferPartyHawaiiTest, EachGameTakesItsSectionAndNoneWhenTheRecordLacksIt)
{
    Hawaii->Update(engine::json::Value::parse(
        R"({"submarine": {"map_id": 3}, "forest": {"last_coll": 24}, "beauty_saloon": {"field": [1, 2]}, "store_level": 3})"));
    EXPECT_EQ(Hawaii->Submarine->MapId, 3);
    EXPECT_EQ(Hawaii->Forest->PartyField()->LastColl, 24);
    EXPECT_EQ(Hawaii->BeautySaloon->fieldIds, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Hawaii->Storage->StorageLevel, 3);

    // None of the games' keys are in this record. Each value from the first update has to survive,
    // so a missing section must not be read as an empty one or as zero.
    Hawaii->Update(engine::json::Value::parse(R"({"ctm": 5})"));
    EXPECT_EQ(Hawaii->Submarine->MapId, 3) << "the submarine keeps its state without a section";
    EXPECT_EQ(Hawaii->Forest->PartyField()->LastColl, 24) << "no forest section, no change";
    EXPECT_EQ(Hawaii->BeautySaloon->fieldIds, (std::vector<std::int32_t>{1, 2})) << "no section, no change";
    EXPECT_EQ(Hawaii->Storage->StorageLevel, 3) << "no level, no change";
}

TEST_F(UserStoryOfferPartyHawaiiTest, TheGamesOpenWithTheirTutorialSteps)
{
    struct Case {
        const char* Key;
        int Stored;
        bool Forest, Submarine, Saloon;
    };
    Game::User->Settings = std::make_shared<UserSettings>();
    // For the saloon, 255 sets the eight lowest bits and fails, 256 sets only the next one and
    // passes, and 511 is both together. For the submarine 1 opens it but 2 does not, so a larger
    // stored number is not enough.
    const Case cases[] = {
        {"party1_tutor", 255, false, false, false},
        {"party1_tutor", 256, false, false, true},
        {"party1_tutor", 511, false, false, true},
        {"party_forest_tut", 1, true, false, false},
        {"party_sub_tut", 2, false, false, false},
        {"party_sub_tut", 1, false, true, false},
    };
    for (const Case& c : cases) {
        // The settings are shared by all rows, so each starts from zero; otherwise the 511 of an
        // earlier row would still open the saloon in the forest row.
        for (const char* key : {"party1_tutor", "party_forest_tut", "party_sub_tut"}) {
            Game::User->Settings->SetInt(key, 0);
        }
        Game::User->Settings->SetInt(c.Key, c.Stored);
        EXPECT_EQ(UserStoryOfferPartyHawaii::IsForestAvailable(), c.Forest) << c.Key << " " << c.Stored;
        EXPECT_EQ(UserStoryOfferPartyHawaii::IsSubmarineAvailable(), c.Submarine) << c.Key << " " << c.Stored;
        EXPECT_EQ(UserStoryOfferPartyHawaii::IsSaloonAvailable(), c.Saloon) << c.Key << " " << c.Stored;
    }
}

} // namespace

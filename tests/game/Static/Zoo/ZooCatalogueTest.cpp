// The zoo catalogue: the lookups over species and animals, the species in use
// on the islands, the unlock check and the reward claim.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "User/GameChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Species 1 and 4 are on the animal pages, 2 on the ghosts' page, 3 on the holiday page.
constexpr const char* TYPES = R"({
    "1": {"id": 1, "#id": "lemur", "entity": 510, "bm_id": 1, "unlock_items": [{"id": 1, "cnt": 1000}]},
    "2": {"id": 2, "#id": "ghost", "bm_id": 2},
    "3": {"id": 3, "#id": "elf", "bm_id": 3},
    "4": {"id": 4, "#id": "fenek", "bm_id": 4}})";

// Listed out of id order on purpose.
constexpr const char* ANIMALS = R"({
    "12": {"id": 12, "#id": "fenek_boy", "subtype": "Boy", "type": 4},
    "7": {"id": 7, "#id": "lemur_girl", "subtype": "Girl", "type": 1},
    "5": {"id": 5, "#id": "lemur_dad", "subtype": "Dad", "type": 1},
    "6": {"id": 6, "#id": "lemur_mother", "subtype": "Mother", "type": 1},
    "8": {"id": 8, "#id": "lemur_mother2", "subtype": "Mother", "type": 1},
    "20": {"id": 20, "#id": "ghost_dad", "subtype": "Dad", "type": 2},
    "30": {"id": 30, "#id": "elf_dad", "subtype": "Dad", "type": 3},
    "11": {"id": 11, "#id": "fenek_dad", "subtype": "Dad", "type": 4}})";

using test::RecordingBankWindows;

// Loads the small catalogue above into the game's static data and connects the game checks to a
// recorder of bank windows, so a test can see which bank page a failed check opened.
class ZooCatalogueTest : public test::CatalogueFixture {
protected:
    ZooCatalogueTest()
    {
        Load({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}}})"},
            {"zoo_atypes.json", TYPES}, {"zoo_animals.json", ANIMALS}});
        // Settings are made new for each test, so a list of available animals set by one test does
        // not carry over.
        Game::Static->Settings = std::make_shared<Settings>();
        // Windows has its initializer at its declaration, so it already exists when this
        // constructor body hands it over.
        Game::Checks = std::make_shared<GameChecks>(Windows);
    }
    // The checks are global and were given the recorder, so they are dropped together with the
    // test.
    ~ZooCatalogueTest() override { Game::Checks.reset(); }

    // The catalogues are looked up through the global on every call, so a test that loads other
    // data gets the new ones from the next call on.
    static const ZooAnimalsData& Animals() { return *Game::Static->ZooData; }
    static const ZooAnimalTypes& Types() { return *Game::Static->ZooTypes; }

    // The order of the records is kept, so comparing id lists checks the order as well as the
    // content.
    static std::vector<int> Ids(const auto& records)
    {
        std::vector<int> ids;
        for (const auto& record : records) {
            ids.push_back(record->Id);
        }
        return ids;
    }

    std::shared_ptr<RecordingBankWindows> Windows = std::make_shared<RecordingBankWindows>();
};

TEST_F(ZooCatalogueTest, OnlyFathersAndMothersAreNotYoung)
{
    ZooAnimalData animal;
    // The comparison is exact: "dad" in lower case and an empty gender both count as young.
    const std::pair<const char*, bool> cases[] = {
        {"Dad", false}, {"Mother", false}, {"Boy", true}, {"Girl", true}, {"dad", true}, {"", true}};
    for (const auto& [gender, young] : cases) {
        animal.Gender = gender;
        EXPECT_EQ(animal.isChild(), young) << gender;
    }
}

TEST_F(ZooCatalogueTest, ImagePathsNameTheAnimalAndItsSpecies)
{
    auto boy = Animals().Get(12);

    // The picture is named by the animal's id, 12, and the background by its species, 4.
    EXPECT_EQ(boy->getImagePath(true), "img/expedition/animals/island_animal_12_shadow");
    EXPECT_EQ(boy->getImagePath(false), "img/expedition/animals/island_animal_12");
    EXPECT_EQ(boy->getBackPath(), "img/expedition/backs/island_back_4");
    EXPECT_EQ(boy->ZooType(), Types().Get(4));
}

TEST_F(ZooCatalogueTest, AnimalsAreFoundBySpeciesGenderAndId)
{
    EXPECT_EQ(Ids(Animals().getAllByTypeId(1)), (std::vector<int>{5, 6, 7, 8})) << "by id, not file order";
    EXPECT_TRUE(Animals().getAllByTypeId(9).empty());
    // Species 1 has two mothers, 6 and 8, and the lookup returns the earlier one.
    EXPECT_EQ(Animals().getZooAnimalByTypeAndGender(*Types().Get(1), "Mother"), Animals().Get(6))
        << "the first in catalogue order";
    // The species exists but has no boy, which gives null just as an unknown id does below.
    EXPECT_EQ(Animals().getZooAnimalByTypeAndGender(*Types().Get(1), "Boy"), nullptr);
    EXPECT_EQ(Animals().GetZooAnimalById(11), Animals().Get(11));
    EXPECT_EQ(Animals().GetZooAnimalById(99), nullptr);
    EXPECT_EQ(Ids(Types().getAllAnimalsByBookmarkId(ZooAnimalTypes::NEW_ANIMALS_BOKKMARK_ID)), std::vector<int>{4});
}

TEST_F(ZooCatalogueTest, SpeciesInUseAreTheAnimalPagesWithAnAnimalOnTheIslands)
{
    struct Case {
        std::vector<int> Available;
        std::vector<int> Species;
    };
    // Species come in the order in which the file lists their first available animal, not by id
    // and not in the order of the available list. For {6, 12} the file has 12 before 6, so species
    // 4 precedes 1. For {11, 5, 20, 30} it has 5 before 11, giving 1 and then 4, while 20 and 30
    // are dropped for their pages.
    const Case cases[] = {
        {{}, {}},
        // Fenek's first animal (12) is not available, its later one (11) is; it
        // enters where that animal stands, after the lemur's animal 5.
        {{11, 5, 20, 30}, {1, 4}},
        {{6, 12}, {4, 1}},
        // Ghosts and holiday guests never count.
        {{20, 30}, {}},
    };
    for (const auto& c : cases) {
        Game::Static->Settings->AVAILABLE_ISLAND_ANIMALS = c.Available;
        EXPECT_EQ(Ids(Animals().getAllUsedTypes()), c.Species) << ::testing::PrintToString(c.Available);
    }
}

TEST_F(ZooCatalogueTest, UnlockingNeedsThePriceAndOpensTheBankWhenShort)
{
    const auto& lemur = *Types().Get(1);

    // The price is 1000 of item 1, so 999 is the largest amount that still falls short.
    PlayerWith({{1, 999}});
    EXPECT_FALSE(lemur.canUnlock());
    // The check is more than a query: a refusal also opens the bank on the money page, so calling
    // it has a visible effect.
    EXPECT_EQ(Windows->Banks, std::vector<GameChecksWindows::BankPage>{GameChecksWindows::BankPage::Money});

    PlayerWith({{1, 1000}});
    EXPECT_TRUE(lemur.canUnlock());
    // The recorder is not cleared in between, so a count still at 1 means that the successful
    // check opened nothing.
    EXPECT_EQ(Windows->Banks.size(), 1u);
}

// The bubble over an aviary shows its first unlock item, and the unlock spends
// one aviary key: the sample's prices must be that key, or the bubble asks for
// what the unlock does not take.
TEST_F(ZooCatalogueTest, EverySampleAviaryAsksTheOneAviaryKeyItsUnlockSpends)
{
    // The sample replaces the small catalogue of the constructor, so the loop below goes over the
    // sample's species.
    Game::Static->LoadWithCrc(*test::SamplePart());
    const auto key = Game::Static->Items->AviaryKey();
    ASSERT_NE(key, nullptr);
    // With an empty catalogue the loop would check nothing and the test would pass without
    // meaning.
    ASSERT_FALSE(Types().All->empty());
    for (const auto& [id, type] : *Types().All) {
        // This has to stop the test and not merely record a failure, because front on an empty
        // list is undefined.
        ASSERT_EQ(type->UnlockItems.size(), 1u) << type->ModelId;
        EXPECT_EQ(type->UnlockItems.front().ItemId, key->Id) << type->ModelId;
        EXPECT_EQ(type->UnlockItems.front().Count, 1) << type->ModelId;
    }
}

// Kept apart from the catalogue tests because a claim needs the query manager and its test server,
// not loaded species.
class ZooRewardTest : public QueryManagerFixture {};

TEST_F(ZooRewardTest, ClaimingARewardGoesOutAloneLockedAndResolvesOnceTheAnswerIsApplied)
{
    Locker& locker = UseLocker();
    // The answer is queued before the claim is made, so the server has it ready when the request
    // arrives.
    _server.Push({200, R"({"time": 1700})"});
    ZooAnimalType type;

    std::size_t appliedWhenResolved = 0;
    bool resolved = false;
    // The number of applied updates is noted inside the callback, because a count taken after the
    // wait could not show which of the two came first.
    type.onGetReward(12).Then([&] {
        resolved = true;
        appliedWhenResolved = Updated.size();
    });
    // No frame has run since the call, so the lock is taken by the call itself and not once the
    // request is on its way.
    EXPECT_TRUE(locker.IsLockedByKey(QueryManager::REQUEST_LOCK_KEY));
    ASSERT_TRUE(RunUntil([&] { return resolved; }));

    // A count of 1 means that the answer had been applied by the time the caller was told.
    EXPECT_EQ(appliedWhenResolved, 1u);
    // Exactly one request went out, so the claim was not accompanied by another query.
    ASSERT_EQ(_server.Requests().size(), 1u);
    auto sent = SentJson(_server.Requests()[0]);
    EXPECT_EQ(sent["action"], "zoorwrd");
    EXPECT_EQ(sent["id"], 12);
}

} // namespace

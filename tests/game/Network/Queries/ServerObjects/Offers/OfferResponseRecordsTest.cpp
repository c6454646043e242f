/*
 * Checks the records of the offers in two ways: against the entries of "offers.json", and against
 * inline JSON for the edge cases. A table pairs each fixture id with its record, and the
 * round-trip test walks it to show that no value of an entry is lost. Later tests pin single
 * members, the rule for an enabled offer, the reporting of wrong types, and the timed positions
 * with their items, timer and bonus text. The timer and bonus tests change global state, the game
 * clock and Game::Localization, and clear it again when they end.
 */
#include "game/Network/Queries/ServerObjects/RecordTestSupport.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferAchiev.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBPB.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBeagle.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBoardSkin.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBomber.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBomber2.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuildObject.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyAnimals.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyItems3.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyProductionSlots.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyTimePositions.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferChapterDecor.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferDOGift.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferDecor.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferDynBank3.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferEnergy.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferEnergyStorm.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFreeExpansion.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferInterstitial.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferInviteFriends.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferInviteFriendsSalute.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferMO.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferNewEvent.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferOfDemolitionItems.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferOnlineBonus.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferPass.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferProd.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferReward.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferSocialGroup.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferStorageUpgrade.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferTeletype.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferTutorReward.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferVipSn.h"

#include "game/Localization/FakeLocalizationServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::json::Problems;
using engine::json::Value;
using recordtest::FirstMissing;
using recordtest::Fixture;
using recordtest::Read;
using recordtest::ReadClean;
using recordtest::Reader;
using recordtest::ReaderOf;

// Which record the offers model reads each entry of the fixture with.
struct Entry {
    // The entry's key in the "action" object of the fixture.
    const char* Id;
    // Hides the record's type behind one call: it takes the entry's text, reads it as that record
    // and gives back what the record holds as JSON, ready to be merged.
    Reader ReadAs;
};

// A new entry in the fixture needs a row here, because the round-trip test compares the two sizes
// before it reads anything.
const std::vector<Entry>& FixtureEntries()
{
    // Built on the first call and kept for the whole run, which is what makes returning a
    // reference valid.
    static const std::vector<Entry> entries = {
        {"3101", ReaderOf<ServerOfferOfFewBankItems>()},
        {"3102", ReaderOf<ServerOfferBuyItems3>()},
        {"3103", ReaderOf<ServerOfferOfDemolitionItems>()},
        {"3104", ReaderOf<ServerOfferEnergy>()},
        {"3105", ReaderOf<ServerOfferBuyTimePositions>()},
        {"3106", ReaderOf<ServerOfferMO>()},
        {"3107", ReaderOf<ServerOfferBPB>()},
        {"3108", ReaderOf<ServerOfferVipSn>()},
        {"3109", ReaderOf<ServerOfferDynBank3>()},
        {"3110", ReaderOf<ServerOfferInterstitial>()},
        {"3111", ReaderOf<ServerOfferPass>()},
        {"3112", ReaderOf<ServerOfferBuildObject>()},
        {"3113", ReaderOf<ServerOfferBuyAnimals>()},
        {"3114", ReaderOf<ServerOfferBuyProductionSlots>()},
        {"3115", ReaderOf<ServerOfferFreeExpansion>()},
        {"3116", ReaderOf<ServerOfferStorageUpgrade>()},
        {"3117", ReaderOf<ServerOfferProd>()},
        {"3118", ReaderOf<ServerOfferTeletype>()},
        {"3119", ReaderOf<ServerOfferBoardSkin>()},
        {"3120", ReaderOf<ServerOfferChapterDecor>()},
        {"3121", ReaderOf<ServerOfferDecor>()},
        {"3122", ReaderOf<ServerOfferBeagle>()},
        {"3123", ReaderOf<ServerOfferBomber>()},
        {"3124", ReaderOf<ServerOfferBomber2>()},
        {"3125", ReaderOf<ServerOfferEnergyStorm>()},
        {"3126", ReaderOf<ServerOfferAchiev>()},
        {"3127", ReaderOf<ServerOfferFarmPass>()},
        {"3128", ReaderOf<ServerOfferReward>()},
        {"3129", ReaderOf<ServerOfferTutorReward>()},
        {"3130", ReaderOf<ServerOfferOnlineBonus>()},
        {"3131", ReaderOf<ServerOfferInviteFriends>()},
        {"3132", ReaderOf<ServerOfferInviteFriendsSalute>()},
        {"3133", ReaderOf<ServerOfferSocialGroup>()},
        {"3134", ReaderOf<ServerOfferNewEvent>()},
        {"3135", ReaderOf<ServerOfferDOGift>()},
    };
    return entries;
}

// Returns a copy of one top-level member, since the parsed document is a temporary that is gone
// when the function returns.
Value OfferSection(const char* fixture, const char* key)
{
    auto text = Fixture(fixture);
    // An EXPECT and not an ASSERT: the fatal macros return without a value, which a function
    // returning a Value cannot do. The failure names the fixture before the parse is tried.
    EXPECT_FALSE(text.empty()) << fixture;
    return Value::parse(text).at(key);
}

// Gives one entry as text, the form the record readers take. The fixture is read and parsed again
// on each call, so a test can ask for entries in any order.
std::string EntryText(const char* id)
{
    return OfferSection("offers.json", "action").at(id).dump();
}

// Each entry is read twice, as the offers model does: as the base record,
// which must find it enabled, and as its class's record. Between them the two
// must hold every value the entry carried, so a key spelt unlike the server's
// or a member of the wrong type shows up with its path.
TEST(OfferRecordsFixtureTest, EveryOfferOfARealAnswerIsReadWholeByItsRecord)
{
    auto section = OfferSection("offers.json", "action");
    // With equal sizes, distinct ids in the table and at() throwing on an id the section lacks,
    // table and fixture match one to one. No entry can go unread without a failure here.
    ASSERT_EQ(section.size(), FixtureEntries().size());
    for (const auto& entry : FixtureEntries()) {
        const auto& json = section.at(entry.Id);
        auto text = json.dump();

        auto offer = ReadClean<ServerOffer>(text);
        EXPECT_TRUE(offer.Enabled()) << entry.Id;
        EXPECT_EQ(offer.Type, json.at("type").get<std::string>()) << entry.Id;

        // The base record is written first and the class's record is laid over it, so the class's
        // value wins where both write a key. Keys that one of the two does not know are filled in
        // by the other.
        auto written = engine::json::ToJson(offer);
        written.update(entry.ReadAs(text));
        // The check runs from the entry to the records and not back. A record may write more than
        // it was given, as the few-items offer does with "title_key".
        EXPECT_EQ(FirstMissing(json, written), "") << entry.Id;
    }
}

// The round trip alone would not notice a record that reads two keys into each other's members and
// writes them back the same way. These checks tie members by name to the values in the fixture, so
// a change to the fixture has to be followed here.
TEST(OfferRecordsFixtureTest, MembersOfARealAnswerHoldTheirKeysValues)
{
    auto few = ReadClean<ServerOfferOfFewBankItems>(EntryText("3101"));
    EXPECT_EQ(few.TimeEnd, 1716400000);
    EXPECT_EQ(few.Ttl, 86400);
    EXPECT_EQ(few.TranslKey, "spring_packs");
    EXPECT_EQ(few.OldPos->at(2), 512);
    EXPECT_EQ(few.End->at(2), 1);
    EXPECT_EQ(few.SaleKey->at(1), "sale_30");
    EXPECT_EQ(few.Icons->at(2).at(1), "ribbon");
    EXPECT_EQ(few.Data->at(1).RewardItems->at(0), ItemCount(7, 1));
    EXPECT_EQ(few.Data->at(1).Buy, "buy_now");

    auto demolition = ReadClean<ServerOfferOfDemolitionItems>(EntryText("3103"));
    EXPECT_EQ(demolition.NeedShow, false);
    EXPECT_EQ(demolition.BuyLimit->at(1), 3);
    EXPECT_EQ(demolition.ShowInStoryPanel, false);

    auto vip = ReadClean<ServerOfferVipSn>(EntryText("3108"));
    EXPECT_EQ(vip.Property->at(2), 25);
    EXPECT_EQ(vip.Bought, 1);
    EXPECT_EQ(vip.Sort, (std::vector<int>{2, 1}));
    EXPECT_EQ(vip.Sale->at(2), 15);

    auto animals = ReadClean<ServerOfferBuyAnimals>(EntryText("3113"));
    EXPECT_EQ(animals.Data->at(1).OldBankPosition, 621);
    EXPECT_EQ(animals.CoteEntity, 205);

    auto slots = ReadClean<ServerOfferBuyProductionSlots>(EntryText("3114"));
    EXPECT_EQ(slots.Data->at(1).Slots, 2);
    // The position info is looked up by the bank position itself, 630, and not by a running number
    // as the data entries are. The old position 631 is a value inside that entry.
    EXPECT_EQ(slots.PositionInfo->at(630).OldBankPosition, 631);

    auto storage = ReadClean<ServerOfferStorageUpgrade>(EntryText("3116"));
    EXPECT_EQ(storage.UpgradeLevels, 3);
    EXPECT_EQ(storage.StorageItem, 61);

    auto teletype = ReadClean<ServerOfferTeletype>(EntryText("3118"));
    // Both members hold item 1 and differ in the count, 500 here and 350 below, so swapping the
    // two keys would fail both checks.
    EXPECT_EQ(teletype.Oits, ItemCount(1, 500));
    EXPECT_EQ(teletype.Its, ItemCount(1, 350));
    EXPECT_EQ(teletype.Animal, 4);

    auto beagle = ReadClean<ServerOfferBeagle>(EntryText("3122"));
    EXPECT_EQ(beagle.PetPos, (std::vector<int>{12, 30}));
    EXPECT_EQ(beagle.ChestPos, (std::vector<int>{14, 31}));
    EXPECT_EQ(beagle.Area, 1);
    EXPECT_EQ(beagle.OpenAdvertId, 78);
    EXPECT_EQ(beagle.RewardEntity->at(0).EntityId, 7100);

    auto pass = ReadClean<ServerOfferFarmPass>(EntryText("3127"));
    EXPECT_EQ(pass.PremiumPos, 710);
    EXPECT_EQ(pass.PremiumSale, 0);
    EXPECT_EQ(pass.Stages->at(2).needTokens, 25);
    EXPECT_EQ(pass.Stages->at(2).Premium, 1);
    // The free orders are keyed by a name, while the stages above are keyed by number.
    EXPECT_EQ(pass.FreeOrders->at("car_order").Free, 2);
    EXPECT_EQ(pass.Res_need, 25);

    auto online = ReadClean<ServerOfferOnlineBonus>(EntryText("3130"));
    EXPECT_EQ(online.Tasks->at(2).NeedTime, 1800);
    EXPECT_EQ(online.Tasks->at(2).AdvertReward->TranslKey, "ad_reward_x3");

    auto salute = ReadClean<ServerOfferInviteFriendsSalute>(EntryText("3132"));
    EXPECT_EQ(salute.Friend->FirstName, "Lea");

    auto gift = ReadClean<ServerOfferDOGift>(EntryText("3135"));
    EXPECT_EQ(gift.Data->at(1).Items->at(0), ItemCount(2, 40));
    EXPECT_EQ(gift.TimeEnd, 1716400000);
}

TEST(ServerOfferTest, AnOfferIsEnabledOnlyByAnIdAboveZero)
{
    struct Case {
        const char* Json;
        bool Enabled;
    };
    // The id alone decides: {"id":1} is enabled without a type, while a type with an id of 0, -4
    // or none is not. A null id counts like a missing one.
    const std::vector<Case> cases = {
        {R"({"id":3101,"type":"mo"})", true},
        {R"({"id":1})", true},
        {R"({"id":0,"type":"mo"})", false},
        {R"({"id":-4,"type":"mo"})", false},
        {R"({"type":"mo"})", false},
        {R"({"id":null})", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadClean<ServerOffer>(c.Json).Enabled(), c.Enabled) << c.Json;
    }

    // An id sent as text is not converted, even when its digits form a valid number. It is
    // reported as one problem and the offer stays disabled. Read is used in place of ReadClean
    // because the problem is expected and has to be counted.
    Problems problems;
    EXPECT_FALSE(Read<ServerOffer>(R"({"id":"3101"})", problems).Enabled());
    EXPECT_EQ(problems.size(), 1u);
}

TEST(ServerOfferTest, TheTimeOfAnAchievementOfferIsItsDurationNotTheBaseTime)
{
    // One text is read as two records. The achievement record takes the "time" value of 172800
    // into Duration and leaves Time unset, while the base record puts the same value into Time.
    // Code that holds an achievement offer must therefore look at Duration. ServerOfferReward,
    // checked last, keeps the base meaning.
    auto text = EntryText("3126");

    auto achiev = ReadClean<ServerOfferAchiev>(text);
    EXPECT_EQ(achiev.Duration, 172800);
    EXPECT_FALSE(achiev.Time);
    EXPECT_EQ(achiev.TimeEnd, 1716400000);
    EXPECT_EQ(ReadClean<ServerOffer>(text).Time, 172800);
    EXPECT_EQ(ReadClean<ServerOfferReward>(R"({"time":600})").Time, 600);
}

// Only the members the entry carried are present: the offer classes apply a
// delta member by member.
TEST(ServerOfferTest, MembersTheEntryLacksStayAbsent)
{
    // The exact text shows which members are written back. "title_key" is the exception among the
    // missing keys: it is written as an empty text although the entry lacks it.
    EXPECT_EQ(engine::json::ToText(ReadClean<ServerOfferOfFewBankItems>(R"({"id":5,"pos":{"1":3}})")),
        R"({"id":5,"pos":{"1":3},"title_key":""})");
    auto farmPass = ReadClean<ServerOfferFarmPass>(R"({"id":6,"stp":1})");
    EXPECT_FALSE(farmPass.Stages);
    EXPECT_FALSE(farmPass.PremiumSale);
    EXPECT_FALSE(farmPass.InitItems);
    // An entry with a single key leaves the price and the free buy unset, so applying it as a
    // delta has nothing to overwrite them with.
    auto beagle = ReadClean<ServerOfferBeagle>(R"({"s":1})");
    EXPECT_FALSE(beagle.FreeBuy);
    EXPECT_FALSE(beagle.Price);
}

TEST(ServerOfferTest, AValueOfTheWrongTypeKeepsItsDefaultAndTheRestIsRead)
{
    struct Case {
        const char* Json;
        const char* Path;
    };
    // Each case holds exactly one bad value, so one problem is expected. Its path joins the JSON
    // keys with dots and ends at what was refused: in "pos.one" a key that is not a number, in
    // "data.1.its" an object nested two levels down.
    const std::vector<Case> cases = {
        {R"({"id":9,"pos":{"one":501}})", "pos.one"},
        {R"({"id":9,"data":{"1":{"its":{"id":2}}}})", "data.1.its"},
        {R"({"id":9,"disable_pos":{"1":1}})", "disable_pos.1"},
        {R"({"id":9,"s":"yes"})", "s"},
        {R"({"id":9,"tm":"soon"})", "tm"},
    };
    for (const auto& c : cases) {
        Problems problems;
        auto offer = Read<ServerOfferOfFewBankItems>(c.Json, problems);
        // An ASSERT, because the next line reads the first problem and must not do so on an empty
        // list. The message prints what was found.
        ASSERT_EQ(problems.size(), 1u) << c.Json << "\n" << recordtest::Describe(problems);
        EXPECT_EQ(problems[0].Path, c.Path) << c.Json;
        // The id of 9 must survive whichever member was refused: one bad value does not cost the
        // whole offer.
        EXPECT_EQ(offer.Id, 9) << c.Json;
    }
}

TEST(ServerOfferInviteFriendsTest, NewFriendsAreAnEmptyListWhenAbsent)
{
    // The list is a plain member and not an optional one, so code can loop over it without a
    // presence check. The uids are kept as text, as the fixture's "4410" and "4411" show.
    auto offer = ReadClean<ServerOfferInviteFriends>(R"({"id":3131,"need":5})");
    EXPECT_TRUE(offer.NewFriendsUids.empty());
    EXPECT_EQ(ReadClean<ServerOfferInviteFriends>(EntryText("3131")).NewFriendsUids,
        (std::vector<std::string>{"4410", "4411"}));
}

// The slot id and the place in the slot's list win over whatever the server
// wrote into a candidate; a null candidate keeps its place and stays empty.
TEST(ServerOfferBuyTimePositionsTest, CandidatesTakeTheirSlotIdAndTheirPlaceAsPriority)
{
    // In slot 7 the candidates carry the ids 1, none and 99 and the priorities 5, 0 and 2, and all
    // of that is replaced: each gets id 7, with priorities 0, 1 and 2. In slot 2 the null takes
    // place 0, so the candidate after it gets priority 1 and not 0, and its id changes from 7 to
    // 2.
    auto offer = ReadClean<ServerOfferBuyTimePositions>(R"({"id":3105,"data":{
        "7":[{"id":1,"prio":5,"pos":550},{"prio":0,"ad_point":77},{"id":99,"prio":2}],
        "2":[null,{"id":7,"prio":3}]}})");

    const auto& slot = offer.Data->at(7);
    ASSERT_EQ(slot.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Candidates are held by pointer and may be null, so this has to stop the test before the
        // pointer is followed.
        ASSERT_NE(slot[i], nullptr) << i;
        EXPECT_EQ(slot[i]->Id, 7) << i;
        EXPECT_EQ(slot[i]->Priority, i) << i;
    }
    ASSERT_EQ(offer.Data->at(2).size(), 2u);
    EXPECT_EQ(offer.Data->at(2).at(0), nullptr) << "never a default candidate, which would read as free";
    EXPECT_EQ(offer.Data->at(2).at(1)->Id, 2);
    EXPECT_EQ(offer.Data->at(2).at(1)->Priority, 1);
    // Members other than the id and the priority keep what the server sent.
    EXPECT_EQ(slot[0]->Pos, 550);
}

TEST(OfferBuyTimePositionDataTest, TheItemsComeFromItemAndItemsInThatOrder)
{
    struct Case {
        const char* Json;
        std::optional<ItemCount> Item;
        std::vector<ItemCount> All;
    };
    // The full list starts with "item" and goes on with "items", and the single item is the first
    // of that list. With both keys the list is 2, 3, 4 and the single item is 2. With "items"
    // alone the single item becomes 3. When both are missing or empty there is no single item and
    // the list is empty.
    const std::vector<Case> cases = {
        {R"({"item":{"id":2,"cnt":20},"items":[{"id":3,"cnt":5},{"id":4,"cnt":1}]})", ItemCount(2, 20),
            {{2, 20}, {3, 5}, {4, 1}}},
        {R"({"items":[{"id":3,"cnt":5},{"id":4,"cnt":1}]})", ItemCount(3, 5), {{3, 5}, {4, 1}}},
        {R"({"item":{"id":2,"cnt":20}})", ItemCount(2, 20), {{2, 20}}},
        {R"({"items":[]})", std::nullopt, {}},
        {R"({})", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        auto position = ReadClean<OfferBuyTimePositionData>(c.Json);
        EXPECT_EQ(position.GetItem(), c.Item) << c.Json;
        EXPECT_EQ(position.GetAllItems(), c.All) << c.Json;
    }
}

TEST(OfferBuyTimePositionDataTest, TheWayOfPayingAndTheTimerFollowThePresentKeys)
{
    GameTime::Reset();
    // Pins the clock to 1716389000, so the time left can be compared with exact numbers.
    GameTime::SetDeviceClock([] { return std::int64_t{1'716'389'000}; });
    GameTime::SetDirty();

    // A bank position without a "time" key has no timer, and its time left is 0. A time left of 0
    // alone therefore does not tell a missing timer from one that has run out: HasTimer does.
    auto bank = ReadClean<OfferBuyTimePositionData>(R"({"pos":550,"pers":"fox"})");
    EXPECT_TRUE(bank.HasRealPos());
    EXPECT_FALSE(bank.HasAd());
    EXPECT_FALSE(bank.HasTimer());
    EXPECT_EQ(bank.TimeLeft(), 0);
    EXPECT_TRUE(bank.HasPers());

    auto advert = ReadClean<OfferBuyTimePositionData>(R"({"ad_point":77,"time":1716390000})");
    EXPECT_FALSE(advert.HasRealPos());
    EXPECT_TRUE(advert.HasAd());
    EXPECT_TRUE(advert.HasTimer());
    // The end at 1716390000 less the pinned 1716389000 leaves 1000.
    EXPECT_EQ(advert.TimeLeft(), 1000);
    EXPECT_FALSE(advert.HasPers());

    // This end lies 1000 before the pinned clock, and the result is held at 0 and does not go
    // negative.
    EXPECT_EQ(ReadClean<OfferBuyTimePositionData>(R"({"time":1716388000})").TimeLeft(), 0);
    // The smallest 64-bit value: taking the current time from it would overflow, which is
    // undefined for signed numbers. The result must still be 0, so the end has to be compared with
    // the clock before anything is subtracted.
    EXPECT_EQ(ReadClean<OfferBuyTimePositionData>(R"({"time":-9223372036854775808})").TimeLeft(), 0);
    // The clock is global, so the pinned time must not stay behind for other tests. The checks
    // above are all EXPECTs, so this line is reached even when one of them fails.
    GameTime::Reset();
}

// Puts a localization with one known text into the global Game::Localization for the length of a
// test. Position records take no localization as an argument, so GetBonusString depends on this
// global being set.
class OfferBonusTest : public ::testing::Test {
protected:
    OfferBonusTest()
    {
        Game::Localization = std::make_shared<GameLocalization>(_services);
        // "@1" is the place in the translation where the bonus text goes.
        GameLocalization::Texts texts{{"bonus_extra", "Extra @1!"}};
        Game::Localization->Load(&texts);
    }
    // The body of a destructor runs before the members are destroyed, so this fixture's hold on
    // the localization is dropped while the services it was built with still exist.
    ~OfferBonusTest() override { Game::Localization.reset(); }

    FakeLocalizationServices _services;
};

TEST_F(OfferBonusTest, TheBonusIsItsTextOrTheTranslationOfItsKeyWithTheText)
{
    struct Case {
        const char* Json;
        bool Has;
        const char* Text;
    };
    // With both keys the text goes into the translation: "+20%" in "Extra @1!" gives "Extra
    // +20%!". With the key alone the placeholder is replaced by nothing and gives "Extra !". With
    // the text alone it is shown as it is, with no translation.
    const std::vector<Case> cases = {
        {R"({"bonus":"+20%","bonus_key":"bonus_extra"})", true, "Extra +20%!"},
        {R"({"bonus_key":"bonus_extra"})", true, "Extra !"},
        {R"({"bonus":"+20%"})", true, "+20%"},
        {R"({"bonus":"","bonus_key":""})", false, ""},
        {R"({})", false, ""},
    };
    for (const auto& c : cases) {
        auto position = ReadClean<OfferBuyTimePositionData>(c.Json);
        EXPECT_EQ(position.HasBonus(), c.Has) << c.Json;
        EXPECT_EQ(position.GetBonusString(), c.Text) << c.Json;
    }
}

} // namespace

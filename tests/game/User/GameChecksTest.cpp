// The checks before a player acts: features opened by level and the windows
// that explain a refusal, the estate rules, whether a price is held (mixed
// currencies, counts, areas, items in flight, unknown items) and shop limits.

#include "game/GameLoopFixture.h"
#include "game/GameStartFixture.h"
#include "game/User/PlayerFixture.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorer.h"
#include "User/Ad/UserAds.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstateRestorer.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferMonthOffer.h"
#include "User/Offers/UserOffers.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "Tutors/TutorController.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using NeedLevel = GameChecksWindows::NeedLevel;

class OpenedWindows : public GameChecksWindows {
public:
    // Writes the window down as "level " and the feature's name, so one list of strings can hold
    // refusals of different kinds and be compared in a single check.
    void OpenNeedLevel(NeedLevel feature) override { Opened.push_back("level " + std::string(Name(feature))); }
    void OpenAirshipNotAvailable() override { Opened.emplace_back("airship"); }
    void OpenBank(BankPage page) override
    {
        // Any page other than Money is written down as crystals.
        Opened.emplace_back(page == BankPage::Money ? "bank coins" : "bank crystals");
    }

    std::vector<std::string> Opened;
};

// Runs GameChecks against fresh settings and windows that write down what was opened. The level,
// the thresholds and the held items are set by each test, as the checks read them from the global
// Game state.
class GameChecksTest : public test::PlayerFixture {
protected:
    static constexpr int STORY_AREA = 10;
    // An id with no item behind it in the static data, used for prices that name something the
    // game does not know.
    static constexpr int UNKNOWN = 99;

    GameChecksTest()
    {
        Game::Static->Settings = std::make_shared<Settings>();
        Game::User->Settings = std::make_shared<UserSettings>();
    }

    Settings& Config() { return *Game::Static->Settings; }

    static void SetLevel(int id) { Game::User->Level = Level(id); }
    // Builds a bare level that carries nothing but its id, so a test can use any number without
    // the static level table having to contain it.
    static std::shared_ptr<GameLevel> Level(int id)
    {
        auto level = std::make_shared<GameLevel>();
        level->SetId(id);
        return level;
    }

    // Adds to what is already held and does not replace it. Calling it twice with one coin leaves
    // two, so a loop over cases has to clear the items first.
    static void Hold(int itemId, int count, int areaId = 1)
    {
        Items().AddItems(*Game::Static->Items->Get(itemId), count, areaId);
    }

    // Opened windows since the last call.
    std::vector<std::string> Opened()
    {
        // Reading the list also empties it, so each expectation sees just the windows opened since
        // the previous one. The clear is needed because a moved-from vector has no guaranteed
        // content.
        std::vector<std::string> opened = std::move(_windows->Opened);
        _windows->Opened.clear();
        return opened;
    }

    std::shared_ptr<OpenedWindows> _windows = std::make_shared<OpenedWindows>();
    // Must stay declared after _windows, since members are initialised in the order of declaration
    // and this one takes the pointer.
    GameChecks _checks{_windows};
};

using Check = std::function<bool(const GameChecks&, bool)>;

// No window for an empty name.
std::vector<std::string> WindowsOf(const std::string& window)
{
    // An empty name stands for the expectation that nothing opened. It has to become an empty
    // list, as a list holding one empty string would not equal it.
    return window.empty() ? std::vector<std::string>{} : std::vector<std::string>{window};
}

// One feature with the setting that holds its level and the check that reads it. Threshold is a
// pointer to a member, so the loop can set the right field of any Settings object without a branch
// for each feature.
struct LevelCase {
    std::string Name;
    int Settings::*Threshold;
    Check Run;
    // Empty for the checks that never open a window.
    std::string Window;
};

TEST_F(GameChecksTest, EachFeatureOpensAtItsLevelAndARefusalOpensItsWindowOnlyWhenAsked)
{
    // Checks that take the show flag are given directly as member functions. Those without such a
    // flag are wrapped in a lambda that ignores it, and their window stays empty. Racing has a
    // threshold of its own but shares the community window.
    const std::vector<LevelCase> cases = {
        {"teletype", &Settings::LEVEL_NEED_TELETYPE, &GameChecks::IsTeletypeAvailable, "level teletype"},
        {"delivery", &Settings::LEVEL_NEED_DELIVERY, &GameChecks::IsDeliveryAvailable, "level delivery"},
        {"market", &Settings::LEVEL_NEED_MARKET, &GameChecks::IsMarketAvailable, "level market"},
        {"racing", &Settings::LEVEL_NEED_RACING, &GameChecks::IsRacingAvailable, "level community"},
        {"community", &Settings::LEVEL_NEED_COMMUNITY, &GameChecks::IsCommunityAvailable, "level community"},
        {"train", &Settings::LEVEL_NEED_TRAIN, &GameChecks::IsTrainAvailable, "level train"},
        {"mine", &Settings::LEVEL_NEED_MINE, &GameChecks::IsMineAvailable, "level mine"},
        {"career", &Settings::LEVEL_NEED_CAREER, &GameChecks::IsCareerAvailable, "level career"},
        {"fish storage", &Settings::LEVEL_NEED_FISH_STORAGE, &GameChecks::IsFishStorageAvailable, "level fish storage"},
        {"story islands", &Settings::LEVEL_NEED_STORY_ISLANDS, &GameChecks::IsStoryIslandsAvailable,
            "level story islands"},
        {"airship", &Settings::LEVEL_NEED_AIRSHIP, &GameChecks::IsAirshipAvailable, "level airship"},
        {"farmer pass", &Settings::LEVEL_NEED_FARMER_PASS,
            [](const GameChecks& checks, bool) { return checks.IsFarmerPassAvailable(); }, ""},
        {"buffs", &Settings::LEVEL_NEED_BUFFS, [](const GameChecks& checks, bool) { return checks.IsBuffsAvailable(); },
            ""},
        {"expansions", &Settings::LEVEL_NEED_EXPANSION,
            [](const GameChecks& checks, bool) { return checks.IsExpansionsAvailableByLevel(); }, ""},
        {"change position", &Settings::LEVEL_NEED_CHANGE_POSITION_TUTOR,
            [](const GameChecks& checks, bool) { return checks.IsTutorChangePositionAvailableByLevel(); }, ""},
        {"friend zoo reward", &Settings::LEVEL_NEED_FRIEND_ZOO_REWARD,
            [](const GameChecks& checks, bool) { return checks.CanGetFriendZooReward(); }, ""},
    };
    for (const LevelCase& item : cases) {
        // Starts each case from default settings, so the threshold of the case before does not
        // carry over and a check that reads the wrong field is noticed.
        Config() = Settings{};
        // The threshold is inclusive: with 5 set, level 4 is refused while 5 and 6 are let in. The
        // refusal is asked for twice, first silently and then with windows, because the answer
        // must not depend on the flag.
        Config().*item.Threshold = 5;

        SetLevel(4);
        EXPECT_FALSE(item.Run(_checks, false)) << item.Name;
        EXPECT_TRUE(Opened().empty()) << item.Name;
        EXPECT_FALSE(item.Run(_checks, true)) << item.Name;
        EXPECT_EQ(Opened(), WindowsOf(item.Window)) << item.Name;

        for (int level : {5, 6}) {
            SetLevel(level);
            EXPECT_TRUE(item.Run(_checks, true)) << item.Name << " at " << level;
        }
        EXPECT_TRUE(Opened().empty()) << item.Name;
    }
}

TEST_F(GameChecksTest, WithoutALevelThePlayerCountsAsLevelZero)
{
    Config().LEVEL_NEED_MARKET = 1;
    // A missing level must not crash the check. It counts as 0, which fails a threshold of 1 and
    // meets a threshold of 0.
    Game::User->Level = nullptr;
    EXPECT_FALSE(_checks.IsMarketAvailable(false));
    Config().LEVEL_NEED_MARKET = 0;
    EXPECT_TRUE(_checks.IsMarketAvailable(false));
}

TEST_F(GameChecksTest, AnAirshipContestPlayerIsRefusedWithTheAirshipWindow)
{
    Config().LEVEL_NEED_AIRSHIP = 3;
    Game::User->PvpPrefix = "fair2";
    // Called without an argument the check may open windows. The contest prefix leads to the
    // airship window alone, with no level window beside it.
    EXPECT_FALSE(_checks.IsAirshipAvailable());
    EXPECT_EQ(Opened(), std::vector<std::string>{"airship"});
}

// The player's estate kind, thresholds, level and tutorial steps, and what one check answers and opens.
struct EstateCase {
    std::string Name;
    bool Estate2 = false;
    // A threshold of 0 means the estate is not configured, and the checks then refuse at any
    // level. This differs from the market, where 0 lets everyone in.
    int NeedEstate = 0;
    int NeedEstate2 = 0;
    int Level = 1;
    // Stored under "es2_pstmn". The second estate's travel and helicopter checks compare it with
    // different steps.
    int PostmanStep = 0;
    int HelicopterTutor = 0;
    bool Available = false;
    // The window expected when the check may open one. Empty together with Available false means a
    // refusal that stays silent even when asked to show.
    std::string Window;
};

class GameChecksEstateTest : public GameChecksTest {
protected:
    // Sets every input of the estate rules for each case, so no case inherits a value from the one
    // before. The check runs silently first and must open nothing, then again with windows
    // allowed, and both runs must give the same answer.
    void Verify(const std::vector<EstateCase>& cases, const Check& check)
    {
        for (const EstateCase& item : cases) {
            Game::User->IsEstate2Enabled = item.Estate2;
            Config().LEVEL_NEED_ESTATE = item.NeedEstate;
            Config().LEVEL_NEED_ESTATE_2 = item.NeedEstate2;
            SetLevel(item.Level);
            Game::User->Settings->SetInt("es2_pstmn", item.PostmanStep);
            Game::User->Settings->SetInt("est_ht", item.HelicopterTutor);

            EXPECT_EQ(check(_checks, false), item.Available) << item.Name;
            EXPECT_TRUE(Opened().empty()) << item.Name;
            EXPECT_EQ(check(_checks, true), item.Available) << item.Name;
            EXPECT_EQ(Opened(), WindowsOf(item.Window)) << item.Name;
        }
    }
};

TEST_F(GameChecksEstateTest, TheFirstEstateIsClosedToSecondEstatePlayersAndSoonWhileNotConfigured)
{
    // The second-estate player is refused at level 9 although both thresholds are 5, so the estate
    // kind is decided before the level. The lambda is needed because this check takes a second
    // argument that Check has no place for.
    Verify({{"second-estate player, silently", true, 5, 5, 9, 0, 0, false, ""},
               {"not configured", false, 0, 5, 9, 0, 0, false, "level estate soon"},
               {"level short", false, 5, 0, 4, 0, 0, false, "level estate"},
               {"level reached", false, 5, 0, 5, 0, 0, true, ""}},
        [](const GameChecks& checks, bool show) { return checks.IsEstateAvailable(show, 7); });
}

TEST_F(GameChecksEstateTest, TheSecondEstateIsOnlyForItsPlayers)
{
    // Mirrors the first estate with the roles swapped. The level is compared with the second
    // threshold alone: level 5 passes with that one at 5 while the first estate's is 0.
    Verify({{"first-estate player, silently", false, 5, 5, 9, 0, 0, false, ""},
               {"not configured", true, 5, 0, 9, 0, 0, false, "level estate soon"},
               {"level short", true, 0, 5, 4, 0, 0, false, "level second estate"},
               {"level reached", true, 0, 5, 5, 0, 0, true, ""}},
        &GameChecks::IsEstate2Available);
}

TEST_F(GameChecksEstateTest, TravelToTheSecondEstateWaitsForThePostmanTutorialToFinish)
{
    // Step 3 is still too early and step 4 is enough. The level case has the postman at step 9 and
    // still names the level, and the last two cases differ in nothing but the step.
    Verify({{"first-estate player, silently", false, 5, 5, 9, 9, 0, false, ""},
               {"not configured", true, 5, 0, 9, 9, 0, false, "level estate soon"},
               {"level short", true, 0, 5, 4, 9, 0, false, "level second estate"},
               {"postman at step 3", true, 0, 5, 5, 3, 0, false, "level estate soon"},
               {"postman past step 3", true, 0, 5, 5, 4, 0, true, ""}},
        &GameChecks::GoToEstate2Available);
}

TEST_F(GameChecksEstateTest, TheSecondEstateHelicopterWaitsForThePostmanTutorialToBegin)
{
    // The helicopter needs step 2, where travel needs step 4, so at steps 2 and 3 a player may use
    // the helicopter but not travel yet. Without estate data there is no pass that could be over,
    // and the check lets the player through.
    Verify({{"first-estate player, silently", false, 5, 5, 9, 9, 0, false, ""},
               {"not configured", true, 5, 0, 9, 9, 0, false, "level estate soon"},
               {"level short", true, 0, 5, 4, 9, 0, false, "level second estate"},
               {"postman at step 1", true, 0, 5, 5, 1, 0, false, "level estate soon"},
               {"postman past step 1, no estate data", true, 0, 5, 5, 2, 0, true, ""}},
        &GameChecks::IsEstate2HelicopterAvailable);
}

TEST_F(GameChecksEstateTest, TheSecondEstateHelicopterClosesOnceTheTreasuryPassIsOver)
{
    Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
    // No cup is held: a last threshold of 5 is still to come, one of 0 is reached.
    EstateBattlePassThreshold& last = Game::User->UserEstate2Data->UserEstate2Battlepass->GetOrAdd(1);
    // The reference points into the player's own pass, so changing Count here changes what the
    // check reads. Both runs share one case apart from this number, which leaves the pass as the
    // sole reason for the different answer.
    last.Count = 5;
    Verify({{"the pass to go", true, 0, 5, 5, 2, 0, true, ""}}, &GameChecks::IsEstate2HelicopterAvailable);
    last.Count = 0;
    Verify({{"the pass over", true, 0, 5, 5, 2, 0, false, "level estate soon"}},
        &GameChecks::IsEstate2HelicopterAvailable);
}

TEST_F(GameChecksTest, TheRestorerIsAvailableOnceItsRecordHasCome)
{
    EXPECT_FALSE(_checks.IsEstateRestorerAvailable()) << "no second-estate data";
    Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
    EXPECT_FALSE(_checks.IsEstateRestorerAvailable());
    const ServerEstateRestorer record;
    // A record with default values is enough. What counts is that one has arrived, not what it
    // holds, and the check before this line shows that the restorer object alone does not count.
    Game::User->UserEstate2Data->UserEstateRestorer->Update(&record);
    EXPECT_TRUE(_checks.IsEstateRestorerAvailable());
}

TEST_F(GameChecksEstateTest, TheHelicopterBaseFollowsItsTutorialOnceTheEstateIsOpen)
{
    // The estate's own rules come first, but a level that is too low opens the helicopter base
    // window and not the estate one. Once the level is reached, a tutorial step of 0 refuses
    // without any window, even when one is asked for.
    Verify({{"second-estate player, silently", true, 5, 5, 9, 0, 1, false, ""},
               {"not configured", false, 0, 5, 9, 0, 1, false, "level estate soon"},
               {"estate closed", false, 5, 0, 4, 0, 1, false, "level helicopter base"},
               {"estate open, tutorial not begun, silently", false, 5, 0, 5, 0, 0, false, ""},
               {"estate open, tutorial begun", false, 5, 0, 5, 0, 1, true, ""}},
        &GameChecks::IsHelicopterBaseAvailable);
}

TEST_F(GameChecksTest, AFriendsEstateFollowsTheFriendsOwnEstateKindAndTheBuiltInNeighbourHasNone)
{
    // The thresholds differ so that one friend at level 5 can show which is used: 5 reaches the
    // first estate's 5, but falls short of the second estate's 8 as soon as the friend's own flag
    // is switched.
    Config().LEVEL_NEED_ESTATE = 5;
    Config().LEVEL_NEED_ESTATE_2 = 8;
    UserData friendOfFirst("17");
    friendOfFirst.Level = Level(5);
    EXPECT_TRUE(_checks.IsEstateAvailableFriend(friendOfFirst));
    friendOfFirst.IsEstate2Enabled = true;
    EXPECT_FALSE(_checks.IsEstateAvailableFriend(friendOfFirst));

    UserData neighbour(std::string(UserData::FAKE_FRIEND_UID));
    // Level 20 is above both thresholds, so the refusal can come only from the built-in
    // neighbour's uid.
    neighbour.Level = Level(20);
    EXPECT_FALSE(_checks.IsEstateAvailableFriend(neighbour));
}

// Held items (item, count, area), a price, and the answer and window of EnoughItems.
struct Holding {
    int ItemId;
    int Count;
    // Area 1 is the farm, where items are held unless a case names another area.
    int AreaId = 1;
};
// Count multiplies every entry of the price, and AreaId tells where the price is paid. Window is
// what the refusal should open, and stays empty when the price is held or no bank page fits.
struct EnoughCase {
    std::string Name;
    std::vector<Holding> Held;
    std::vector<ItemCount> Price;
    int Count = 1;
    int AreaId = 0;
    bool NeedOpenBank = true;
    bool Enough = false;
    std::string Window;
};

TEST_F(GameChecksTest, APriceIsHeldWhenEveryEntryTimesTheCountIsAndTheBankOpensOnlyForOneCurrency)
{
    // Two times 3 eggs need 6, so 5 are refused and 6 accepted. A shortage in a mixed price opens
    // no bank page, even when coins are what is missing. Story items are summed over the farm and
    // the asked area: 2 + 3 meets 5 for the story area, while area 0 sees the farm's 2 alone. An
    // empty price is held by anyone.
    const std::vector<EnoughCase> cases = {
        {"2 x 3 eggs with 5", {{EGG, 5}}, {{EGG, 3}}, 2, 0, true, false, ""},
        {"2 x 3 eggs with 6", {{EGG, 6}}, {{EGG, 3}}, 2, 0, true, true, ""},
        {"coins short", {{COINS, 9}}, {{COINS, 10}}, 1, 0, true, false, "bank coins"},
        {"crystals short", {{CRYSTALS, 1}}, {{CRYSTALS, 2}}, 1, 0, true, false, "bank crystals"},
        {"crystals short, bank not asked", {}, {{CRYSTALS, 2}}, 1, 0, false, false, ""},
        {"coins and crystals, crystals short", {{COINS, 50}}, {{COINS, 10}, {CRYSTALS, 1}}, 1, 0, true, false, ""},
        {"coins and crystals held", {{COINS, 50}, {CRYSTALS, 3}}, {{COINS, 10}, {CRYSTALS, 3}}, 1, 0, true, true, ""},
        {"coins and eggs, coins short", {{EGG, 9}}, {{COINS, 1}, {EGG, 1}}, 1, 0, true, false, ""},
        {"story item on the farm and in its area", {{SHELL, 2}, {SHELL, 3, STORY_AREA}}, {{SHELL, 5}}, 1, STORY_AREA,
            true, true, ""},
        {"story item, farm alone for area 0", {{SHELL, 2}, {SHELL, 3, STORY_AREA}}, {{SHELL, 5}}, 1, 0, true, false,
            ""},
        {"empty price", {}, {}, 1, 0, true, true, ""},
    };
    for (const EnoughCase& item : cases) {
        // Hold adds to the stock, so without this the items of earlier cases would pay for later
        // ones.
        Items().Clear();
        for (const Holding& held : item.Held) {
            Hold(held.ItemId, held.Count, held.AreaId);
        }
        EXPECT_EQ(_checks.EnoughItems(item.Price, item.Count, item.AreaId, item.NeedOpenBank), item.Enough)
            << item.Name;
        EXPECT_EQ(Opened(), WindowsOf(item.Window)) << item.Name;
    }
}

// The player's story energy at a set level, recording the energy window.
class HeldEnergy : public UserStoryEnergy {
public:
    explicit HeldEnergy(int energy) : _energy(energy) {}
    // A fixed amount, so the cases do not depend on how the real model works out its energy.
    int Energy() const override { return _energy; }
    // Counts the calls instead of opening a window. The count is how the cases tell a silent
    // refusal from one that was shown.
    void OpenEnergyWindow(bool /*byUser*/) override { ++Opened; }

    int Opened = 0;

private:
    int _energy;
};

TEST_F(GameChecksTest, StoryEnergyIsCountedByItsOwnModelAndAShortageOpensTheEnergyWindow)
{
    struct Case {
        std::string Name;
        int Need;
        bool NeedOpenBank;
        bool Enough;
        int EnergyWindows;
    };
    // The model holds 7, so 5 and exactly 7 are enough and 8 is short. The last case is short as
    // well but may open nothing, so its window count stays 0.
    const std::vector<Case> cases = {
        {"enough", 5, true, true, 0},
        {"all of it", 7, true, true, 0},
        {"short", 8, true, false, 1},
        {"short, nothing to open", 8, false, false, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a new model, so its window counter starts at 0. No energy is added to the
        // items here, so a passing case must have taken its amount from this model.
        auto energy = std::make_shared<HeldEnergy>(7);
        Game::User->StoryEnergy = energy;
        EXPECT_EQ(_checks.EnoughItems({ItemCount(ENERGY, c.Need)}, 1, STORY_AREA, c.NeedOpenBank), c.Enough) << c.Name;
        EXPECT_EQ(energy->Opened, c.EnergyWindows) << c.Name;
        EXPECT_TRUE(Opened().empty()) << c.Name << ": never the bank";
    }
    Game::User->StoryEnergy = nullptr;
}

TEST_F(GameChecksTest, AnUnknownItemIsLoggedAndNeverEnoughAndTheFirstShortageEndsTheCheck)
{
    // Has to exist before the checks run, as the expected warnings are read from it.
    LogRecord log;
    Hold(COINS, 100);
    // The coins are held, so the check gets past the first entry and reaches the unknown id. That
    // gives one warning, a refusal and no window.
    const std::vector<ItemCount> unknownAmongCoins = {{COINS, 1}, {UNKNOWN, 1}};
    EXPECT_FALSE(_checks.EnoughItems(unknownAmongCoins));
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"Item not found (id=99)"});

    // No eggs are held, so the check stops at the first entry and does not look up the unknown
    // item. The number of warnings therefore stays at 1.
    const std::vector<ItemCount> shortBeforeUnknown = {{EGG, 1}, {UNKNOWN, 1}};
    EXPECT_FALSE(_checks.EnoughItems(shortBeforeUnknown));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1U);
}

TEST_F(GameChecksTest, TheSingleEntryFormsAgreeWithTheListForm)
{
    Hold(EGG, 6);
    const ItemCount threeEggs(EGG, 3);
    // The cast picks the pointer form among the overloads. A missing price is nothing to pay and
    // counts as held.
    EXPECT_TRUE(_checks.EnoughItems(static_cast<const ItemCount*>(nullptr)));
    // Three eggs twice are 6, exactly what is held, while three times would need 9. The form
    // taking an item and a count must draw the same line between 6 and 7.
    EXPECT_TRUE(_checks.EnoughItems(&threeEggs, 2));
    EXPECT_FALSE(_checks.EnoughItems(&threeEggs, 3));
    const Item& egg = *Game::Static->Items->Get(EGG);
    EXPECT_TRUE(_checks.EnoughItems(egg, 6));
    EXPECT_FALSE(_checks.EnoughItems(egg, 7));
}

TEST_F(GameChecksTest, CoinsInFlightDoNotCountButCrystalsInFlightDo)
{
    Hold(COINS, 10);
    Hold(CRYSTALS, 10);
    // Of the 10 coins held 4 are in flight, which leaves 6 to spend. A price of 6 passes and 8
    // fails, although 8 is below the 10 held. Crystals in flight are not taken off, so all 10 can
    // be spent.
    Items().OnDropStart(ItemCount(COINS, 4), 1);
    Items().OnDropStart(ItemCount(CRYSTALS, 4), 1);

    EXPECT_TRUE(_checks.EnoughMoney1(6));
    EXPECT_FALSE(_checks.EnoughMoney1(8));
    EXPECT_EQ(Opened(), std::vector<std::string>{"bank coins"});
    EXPECT_TRUE(_checks.EnoughMoney2(10));
    EXPECT_FALSE(_checks.EnoughMoney2(11, false));
    EXPECT_TRUE(Opened().empty());
}

struct OnlyMoneyCase {
    std::string Name;
    std::vector<ItemCount> Price;
    bool OnlyCoins;
    bool OnlyCrystals;
};

TEST_F(GameChecksTest, APriceIsOfOneCurrencyWhenEveryEntryIsThatCurrency)
{
    // An empty price counts as both currencies at once, since no entry contradicts either. A
    // caller that must tell them apart has to deal with the empty case itself. An unknown item
    // belongs to neither.
    const std::vector<OnlyMoneyCase> cases = {
        {"empty", {}, true, true},
        {"coins twice", {{COINS, 1}, {COINS, 2}}, true, false},
        {"crystals", {{CRYSTALS, 1}}, false, true},
        {"mixed", {{COINS, 1}, {CRYSTALS, 1}}, false, false},
        {"unknown", {{UNKNOWN, 1}}, false, false},
    };
    for (const OnlyMoneyCase& item : cases) {
        EXPECT_EQ(GameChecks::IsOnlyMoney1(item.Price), item.OnlyCoins) << item.Name;
        EXPECT_EQ(GameChecks::IsOnlyMoney2(item.Price), item.OnlyCrystals) << item.Name;
    }
}

TEST_F(GameChecksTest, TheItemsAMiniGameTakesAwayAreTheNegativeEntriesInOrder)
{
    // The zero and the positive entry drop out. The rest keep their order and their minus sign, so
    // a caller wanting amounts to take away has to negate them.
    const std::vector<ItemCount> reward = {{EGG, -2}, {COINS, 5}, {SHELL, 0}, {CRYSTALS, -1}};
    EXPECT_EQ(GameChecks::GetSellItems(reward), (std::vector<ItemCount>{{EGG, -2}, {CRYSTALS, -1}}));
}

// An entity allowed copies from some levels on, and the limit and next rise at a player level.
struct LimitCase {
    std::string Name;
    // No value means the entity has no level table at all. Otherwise each pair is a level and the
    // number of copies allowed from that level on.
    std::optional<std::vector<std::pair<int, int>>> CountOnLevel;
    int Level;
    GameChecks::ShopLimit Limit;
    GameChecks::ShopIncrease Increase;
    bool Available;
};

std::shared_ptr<Entity> EntityWith(const std::optional<std::vector<std::pair<int, int>>>& countOnLevel)
{
    auto entity = std::make_shared<Entity>();
    if (countOnLevel) {
        // The table is created just when the case has one, so an entity without limits by level
        // keeps an empty optional, which the checks treat differently from a table.
        entity->CountOnLevel.emplace();
        for (const auto& [level, count] : *countOnLevel) {
            entity->CountOnLevel->insert_or_assign(level, count);
        }
    }
    return entity;
}

TEST_F(GameChecksTest, AnEntityAllowed999TimesIsUnlimitedAndOthersAreLimitedByTheirLevelTable)
{
    // The row that applies is the last one at or below the player's level. With one copy from
    // level 1 and two from level 3, level 1 allows 1 and the next rise is to 2 at level 3, while
    // at level 3 the limit is 2 and no rise is left. Below the first row nothing is allowed and
    // the entity cannot be bought. An allowance of 999 gives the default, unlimited result.
    const std::vector<LimitCase> cases = {
        {"no table", std::nullopt, 1, {}, {true, 999, 999}, true},
        {"999 from level 1", {{{1, 999}}}, 1, {}, {false, 0, 0}, true},
        {"one copy, two from level 3", {{{1, 1}, {3, 2}}}, 1, {true, 0, 1}, {true, 3, 2}, true},
        {"at level 3", {{{1, 1}, {3, 2}}}, 3, {true, 0, 2}, {false, 0, 0}, true},
        {"below the first level", {{{2, 1}}}, 1, {true, 0, 0}, {true, 2, 1}, false},
        {"none allowed at the level", {{{1, 0}, {4, 1}}}, 1, {true, 0, 0}, {true, 4, 1}, false},
    };
    for (const LimitCase& item : cases) {
        SetLevel(item.Level);
        const std::shared_ptr<Entity> entity = EntityWith(item.CountOnLevel);
        EXPECT_EQ(_checks.ShopCheckLimit(entity.get()), item.Limit) << item.Name;
        EXPECT_EQ(_checks.ShopCheckIncrease(entity.get()), item.Increase) << item.Name;
        EXPECT_EQ(_checks.AvailableToBuy(entity.get()), item.Available) << item.Name;
    }
    // A null entity gives the default limit and increase, which looks the same as unlimited, yet
    // it cannot be bought. The limit alone is therefore no proof that something is for sale.
    EXPECT_EQ(_checks.ShopCheckLimit(nullptr), GameChecks::ShopLimit{});
    EXPECT_EQ(_checks.ShopCheckIncrease(nullptr), GameChecks::ShopIncrease{});
    // The cast is needed to choose between the overloads, as shop items can be asked about too.
    EXPECT_FALSE(_checks.AvailableToBuy(static_cast<const Entity*>(nullptr)));
}

TEST_F(GameChecksTest, AShopItemOfPiecesCostsItsFractionalPriceTimesTheCountRoundedUp)
{
    ShopItemItem halfACoin;
    halfACoin.Prices = std::vector<ItemFCount>{ItemFCount(Game::Static->Items->Get(COINS), 0.5)};
    Hold(COINS, 1);
    // Half a coin twice is 1, which is held. Three times is 1.5 and rounds up to 2, so one coin is
    // refused and the second coin added below makes the same purchase possible.
    EXPECT_TRUE(_checks.CanBuy(&halfACoin, 2));
    EXPECT_FALSE(_checks.CanBuy(&halfACoin, 3));
    EXPECT_EQ(Opened(), std::vector<std::string>{"bank coins"});
    Hold(COINS, 1);
    EXPECT_TRUE(_checks.CanBuy(&halfACoin, 3));

    // An item without prices costs nothing and can be both offered and bought.
    ShopItemItem free;
    EXPECT_TRUE(_checks.AvailableToBuy(&free));
    EXPECT_TRUE(_checks.CanBuy(&free));
}

// Without a window controller the missing-resources alert cannot open, so it
// cancels at once; a caller may give no cancel action.
TEST_F(GameChecksTest, AResourcesAlertWithoutWindowsCancelsAndTakesNoCancelAction)
{
    // The real windows class is used here and not the recorder, because its own handling of a
    // window that fails to open is what is being tested.
    GameChecksWindows windows;
    int cancelled = 0;
    windows.OpenResourcesAlert({}, nullptr, [&cancelled] { ++cancelled; }, true, true);
    EXPECT_EQ(cancelled, 1);
    // Calling an empty std::function throws, so a missing cancel action has to be checked for
    // before it is run.
    EXPECT_NO_THROW(windows.OpenResourcesAlert({}, nullptr, nullptr, true, true));
}

TEST_F(GameChecksTest, TheMonthOfferCountsOnlyOnceBought)
{
    EXPECT_EQ(GameChecks::IsMonthOffer(), nullptr) << "no offers at all";
    Game::User->Offers = std::make_shared<UserOffers>();
    for (const bool bought : {false, true}) {
        nlohmann::ordered_json record = {{"type", "mo"}, {"Bought", bought}};
        auto offer = UserOffers::CreateOffer(7, record);
        ASSERT_NE(offer, nullptr);
        // Replaces the whole list, so each round sees one offer. The unbought round must give null
        // although an offer of the right type is there, and the bought round must give back that
        // same offer.
        Game::User->Offers->All = {offer};

        EXPECT_EQ(GameChecks::IsMonthOffer(), bought ? offer : nullptr) << "bought " << bought;
    }
    Game::User->Offers.reset();
}

// The missing-resources alert on the started game's window controller.
class GameChecksResourcesAlertTest : public GameStartFixture {
protected:
    // The scene, the settings and the player are put in place before the game starts, and forty
    // frames run before the test body begins.
    GameChecksResourcesAlertTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }

    // Opens the alert with both outcomes counted and runs two frames before returning, so the
    // callers can look at the result right away.
    void Alert()
    {
        GameChecksWindows::Current().OpenResourcesAlert(
            {ItemCount(10, 2)}, [this] { ++Bought; }, [this] { ++Cancelled; }, true, true);
        Frames(2);
    }

    // Gives the window opened last, or null when none is open. The pointer does not own the window
    // and should not be used after the window has closed.
    AbstractWindow* Top() const
    {
        const auto windows = Game::Windows()->OpenWindows();
        return windows.empty() ? nullptr : windows.back();
    }

    int Bought = 0;
    int Cancelled = 0;
};

TEST_F(GameChecksResourcesAlertTest, TheAlertOpensItsWindowAndClosingItUnboughtCancelsOnce)
{
    // Registers a builder under the window's resource path, so the controller can create the
    // window without a real prefab. It supplies a rect transform and a canvas group.
    engine::Resources::Register("Windows/ResourcesAlertWindow", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root);
        root.AddComponent<engine::CanvasGroup>();
    });
    Alert();
    AbstractWindow* alert = Top();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->ClassName(), "ResourcesAlertWindow");
    EXPECT_EQ(Cancelled, 0) << "the player still chooses";

    alert->Close();
    Frames(2);
    // The window is gone by now, so the pointer is dropped before anything can use it again.
    alert = nullptr;
    EXPECT_EQ(Cancelled, 1);
    EXPECT_EQ(Bought, 0);

    engine::Resources::Clear();
    // With the builder cleared and creation switched off, the second alert cannot appear. Its
    // cancel action must then run at once, raising the count from 1 to 2, or the caller would wait
    // for an answer that no window can give.
    Game::Windows()->NewWindowsCreationAvailable = false;
    Alert();
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(Cancelled, 2) << "a window that did not open leaves nothing bought";
}

} // namespace

TEST_F(GameChecksTest, TheCinemaStaysClosedWithoutAWindowUntilAMainTutorialHasEnded)
{
    Config().LEVEL_NEED_CINEMA = 1;
    // Level 30 is far above the threshold of 1, so the refusal comes from the missing tutorial and
    // not from the level. It stays silent even though windows were asked for.
    SetLevel(30);
    EXPECT_FALSE(_checks.IsCinemaAvailable(true)) << "no game, no tutorial behind the player";
    EXPECT_TRUE(Opened().empty());
}

// The cinema once the started game's main tutorial is behind the player.
class GameChecksCinemaTest : public GameStartFixture {
protected:
    GameChecksCinemaTest()
    {
        BuildMainScene();
        Settings settings;
        settings.LEVEL_NEED_CINEMA = 5;
        UseSettings(settings);
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        // The player is past the main tutorial, as the sample player is.
        Game::Tutor()->MainTutorStep = TutorController::MAIN_TUTOR_END_STEP;
    }
};

TEST_F(GameChecksCinemaTest, TheCinemaOpensFromTheAdvertsLevelWhenSetElseFromTheSettingsLevel)
{
    struct Case {
        int AdvertisingLevel;
        int PlayerLevel;
        bool Open;
    };
    // An adverts level of 0 means it is not set, and the settings level of 5 decides. Any other
    // value here replaces that 5 in both directions: 8 still refuses level 7, and 1 already admits
    // a player at level 1.
    const std::vector<Case> cases = {
        {0, 4, false},
        {0, 5, true},
        {8, 7, false},
        {8, 8, true},
        {1, 1, true},
    };
    // Both are dereferenced in the loop, so the test stops here if the started game did not
    // provide them.
    ASSERT_NE(Game::Tutor(), nullptr);
    ASSERT_NE(Game::User->Ads, nullptr);
    for (const Case& c : cases) {
        Game::User->Ads->AdvertisingLevel = c.AdvertisingLevel;
        auto level = std::make_shared<GameLevel>();
        level->SetId(c.PlayerLevel);
        Game::User->Level = level;
        // Each case has its own recorder, so its list starts empty and needs no clearing between
        // cases. The silent call comes first, which lets the window list after the second call
        // hold the result of that call alone.
        auto windows = std::make_shared<OpenedWindows>();
        const GameChecks checks{windows};
        const std::string name = std::to_string(c.AdvertisingLevel) + " / " + std::to_string(c.PlayerLevel);
        EXPECT_EQ(checks.IsCinemaAvailable(false), c.Open) << name;
        EXPECT_TRUE(windows->Opened.empty()) << name;
        EXPECT_EQ(checks.IsCinemaAvailable(true), c.Open) << name;
        EXPECT_EQ(windows->Opened, WindowsOf(c.Open ? "" : "level cinema")) << name;
    }
}

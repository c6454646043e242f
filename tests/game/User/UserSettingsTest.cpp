// The player's settings store: typed reads that never fail, the named keys on
// the wire, what the server's section loads, and the "flash" commands sent.

#include "game/User/PlayerFixture.h"

#include "engine/core/LogRecorder.h"

#include "Localization/GameLocalization.h"
#include "Network/Queries/Operations/Api/User/SettingsSetOperation.h"
#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Entities/Entities.h"
#include "Static/Shop/ShopItemEntity.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Shop/UserShop.h"
#include "User/UserSettings.h"

#include "engine/json/EnumNameConverter.h"
#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The gaps matter: 5 lies between listed values without being one, and Start is 0, the value an
// absent or unlisted number falls back to.
enum class Step { Start = 0, Middle = 3, End = 7 };

} // namespace

// A specialization has to be declared in a namespace enclosing the template, so the unnamed
// namespace is closed before it and reopened after. It must also precede the first Get<Step>,
// which takes its set of valid values from here.
template <>
struct engine::json::EnumNames<Step> {
    static constexpr std::array<engine::json::EnumName<Step>, 3> Names{
        {{Step::Start, "start"}, {Step::Middle, "middle"}, {Step::End, "end"}}};
};

namespace {

using engine::LogLevel;
using engine::json::Value;
using engine::test::LogRecorder;
using Data = UserSettings::Data;

// Turns a JSON object into the key and value map that Update takes. Values keep their JSON type,
// so a stored "17" and a stored 17 remain different inputs.
Data Section(const std::string& json)
{
    const Value parsed = Value::parse(json);
    Data data;
    for (auto entry = parsed.begin(); entry != parsed.end(); ++entry) {
        data.insert_or_assign(entry.key(), entry.value());
    }
    return data;
}

// Every command as JSON text, so that failures show what went out.
std::string Text(const Data& data)
{
    // Keys are printed in the order in which the command holds them, not sorted, so the expected
    // texts below also fix the order in which the store writes its keys.
    Value object = Value::object();
    for (const auto& [key, value] : data) {
        object[key] = value;
    }
    return object.dump();
}

// Records settings commands at the moment they are added to the query manager, so no server answer
// is needed and each command is seen separately, before any batching.
class UserSettingsTest : public test::PlayerFixture {
protected:
    UserSettingsTest()
    {
        _subscription = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) {
                // The event reports operations of every kind; for one that is not a settings
                // command the cast gives null and it is skipped.
                if (auto* flash = dynamic_cast<SettingsSetOperation*>(operation.get())) {
                    // Stored as text at once, so a later change to the shared request object
                    // cannot alter what was recorded.
                    _sent.push_back(Text(flash->RequestObject()->data));
                }
            });
    }
    // The callback holds a pointer to this fixture, so it is detached before the fixture's members
    // and the base class are torn down.
    ~UserSettingsTest() override { _subscription.Dispose(); }

    // The commands sent since the last call.
    std::vector<std::string> Sent() { return std::exchange(_sent, {}); }

    // Plays the part of the server's settings section. The map is a local, passed by pointer
    // because a record may lack the section; the null case is tested separately.
    void Update(const std::string& json)
    {
        const Data data = Section(json);
        _settings.Update(&data);
    }

    UserSettings _settings;
    // Filled by the subscription and emptied by Sent, so an unread command stays here and shows up
    // in the next comparison.
    std::vector<std::string> _sent;
    engine::Disposable _subscription;
};

// --- Reading

TEST_F(UserSettingsTest, BeforeTheServerSpeaksSoundIsOnAndEverythingElseReadsItsDefault)
{
    // Sound and music are the exceptions among the flags: a missing key means on for them and off
    // for the tutorials checked below.
    EXPECT_TRUE(_settings.IsSound());
    EXPECT_TRUE(_settings.IsMusic());
    EXPECT_EQ(_settings.RateUs(), 0);
    EXPECT_FALSE(_settings.IsRatedUs());
    EXPECT_FALSE(_settings.WasRacingTutor());
    EXPECT_FALSE(_settings.WasTutor("any_tutor"));
    EXPECT_EQ(_settings.LangPref(), GameLocalization::Locale);
    // The default is a list with a single 0, not an empty list.
    EXPECT_EQ(_settings.LastRacingPositions(), std::vector<int>{0});
    // The key behind this getter hides the button, so its absence reads as true.
    EXPECT_TRUE(_settings.NeedFadeButton());
    EXPECT_EQ(_settings.LongHintButtonClickDelayMarket(), 0.0f);
    EXPECT_EQ(_settings.Get<std::string>("absent"), "");
    EXPECT_TRUE(_settings.Get<Value>("absent").is_null());
    EXPECT_EQ(_settings.Get<Step>("absent"), Step::Start);
    // Reading a missing key must not create it, although the getters above have already asked for
    // this one.
    EXPECT_FALSE(_settings.Contains("rate_us"));
    EXPECT_TRUE(Sent().empty()) << "making the store sends nothing";
}

// Stored is raw JSON, so text carries its own quotes: 2 is a number and "17" inside quotes is a
// string. The other fields are what the same stored value gives when read as each of the four
// types.
struct ConversionCase {
    const char* Name;
    const char* Stored;
    int Whole;
    bool Flag;
    double Real;
    const char* Text;
};

class UserSettingsConversionTest : public UserSettingsTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(UserSettingsConversionTest, ReadsEveryTypeAndGivesTheDefaultForWhatDoesNotConvert)
{
    const ConversionCase& c = GetParam();
    Update(std::string(R"({"k": )") + c.Stored + "}");

    // All four reads use one stored value in turn, so a read must neither change the value nor fix
    // its type for the next read.
    EXPECT_EQ(_settings.Get<int>("k"), c.Whole);
    EXPECT_EQ(_settings.Get<bool>("k"), c.Flag);
    EXPECT_DOUBLE_EQ(_settings.Get<double>("k"), c.Real);
    EXPECT_EQ(_settings.Get<std::string>("k"), c.Text);
}

// Text converts to a number only when all of it is a number: "17" gives 17, "12ab" gives 0. As a
// flag, text is true for "True" but false for "17", while any nonzero number is true. 2.5 becomes
// 2 since halves go to the even neighbour. 4294967296 does not fit an int and reads 0 there, yet
// stays exact as a double. Null, objects and lists read as each type's default. The last argument
// builds the test names, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(StoredValues, UserSettingsConversionTest,
    ::testing::Values(
        ConversionCase{"Whole", "2", 2, true, 2.0, "2"},
        ConversionCase{"Negative", "-4", -4, true, -4.0, "-4"},
        ConversionCase{"NumberText", R"("17")", 17, false, 17.0, "17"},
        ConversionCase{"WordText", R"("abc")", 0, false, 0.0, "abc"},
        ConversionCase{"PartlyNumberText", R"("12ab")", 0, false, 0.0, "12ab"},
        ConversionCase{"TrueText", R"("True")", 0, true, 0.0, "True"},
        ConversionCase{"HalfRoundsToEven", "2.5", 2, true, 2.5, "2.5"},
        ConversionCase{"Boolean", "true", 1, true, 1.0, "true"},
        ConversionCase{"Zero", "0", 0, false, 0.0, "0"},
        ConversionCase{"TooBigForAWholeNumber", "4294967296", 0, true, 4294967296.0, "4294967296"},
        ConversionCase{"HugeFloat", "1e300", 0, true, 1e300, "1e+300"},
        ConversionCase{"InfinityText", R"("inf")", 0, false, 0.0, "inf"},
        ConversionCase{"Null", "null", 0, false, 0.0, ""},
        ConversionCase{"Object", R"({"a": 1})", 0, false, 0.0, ""},
        ConversionCase{"List", "[1, 2]", 0, false, 0.0, ""}),
    [](const auto& info) { return info.param.Name; });

TEST_F(UserSettingsTest, AnEnumerationTakesOnlyItsListedNumbers)
{
    // The text "7" is converted to a number first and so finds End, and 3.0 equals 3. The number 5
    // is listed nowhere and "end" is no number, so both give Start.
    Update(R"({"middle": 3, "end_text": "7", "between": 5, "name": "end", "float": 3.0})");

    EXPECT_EQ(_settings.Get<Step>("middle"), Step::Middle);
    EXPECT_EQ(_settings.Get<Step>("end_text"), Step::End);
    EXPECT_EQ(_settings.Get<Step>("between"), Step::Start);
    EXPECT_EQ(_settings.Get<Step>("name"), Step::Start) << "compared by number, not by name";
    EXPECT_EQ(_settings.Get<Step>("float"), Step::Middle);
}

TEST_F(UserSettingsTest, AFloatKeyBeyondItsRangeReadsZero)
{
    // 1e300 is a valid double but too large for a float; the getter gives 0 rather than infinity.
    // 0.25 is exact in binary, so it comes through unchanged.
    Update(R"({"lng_clk_m": 0.25, "lng_clk_a": 1e300})");

    EXPECT_FLOAT_EQ(_settings.LongHintButtonClickDelayMarket(), 0.25f);
    EXPECT_EQ(_settings.LongHintButtonClickDelayAirship(), 0.0f);
}

// --- Writing

TEST_F(UserSettingsTest, SetReplacesTheValueAndSendsOnlyWhenAsked)
{
    // A key has no fixed type: the text simply takes the place of the number.
    _settings.Set("k", 1, false);
    _settings.Set("k", "two", false);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(_settings.Get<std::string>("k"), "two");

    // With the last argument true the copy here is changed as well as sent, as the read after it
    // shows.
    _settings.Set("k", 3, true);
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"k":3})"});
    EXPECT_EQ(_settings.Get<int>("k"), 3);
}

TEST_F(UserSettingsTest, SaveTellsTheServerButLeavesTheCopyHereAlone)
{
    // Unlike Set, this writes nothing locally, so the key stays absent here until a section from
    // the server brings it.
    _settings.Save("k", 5);

    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"k":5})"});
    EXPECT_FALSE(_settings.Contains("k"));
}

TEST_F(UserSettingsTest, EveryChangeInOneFrameIsItsOwnCommand)
{
    _settings.SetRateUs(1);
    _settings.SetChatViewTime(100);

    // Two changes give two commands, in the order they were made. Callers that want one command
    // must put all keys into one map, as the tutorial resets further down do.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"({"rate_us":1})", R"({"chat_view_time":100})"}));
}

TEST_F(UserSettingsTest, ABooleanSetByACallerReadsBackUnchangedWhileNamedFlagsStoreNumbers)
{
    // A plain Set keeps the JSON boolean as given, while the named setters write 1 or 0. The last
    // argument is false here, so the racing flag is the only command sent.
    _settings.Set("own_flag", true, false);
    _settings.SetWasRacingTutor(true);

    EXPECT_TRUE(_settings.Get<bool>("own_flag"));
    EXPECT_TRUE(_settings.Get<Value>("own_flag").is_boolean());
    EXPECT_EQ(_settings.Get<Value>("tutor_racing"), Value(1));
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"tutor_racing":1})"});
}

// --- Named keys

struct WholeProperty {
    // The literal key on the wire; the two member pointers below are the getter and setter that
    // must both use it.
    const char* Key;
    int (UserSettings::*Read)() const;
    void (UserSettings::*Write)(int);
};

class UserSettingsWholeTest : public UserSettingsTest, public ::testing::WithParamInterface<WholeProperty> {};

// The key is spelled out in the row, so a getter or setter tied to another key fails here even if
// the two agree with each other.
TEST_P(UserSettingsWholeTest, ReadsAndWritesItsKey)
{
    const WholeProperty& property = GetParam();
    Update(std::string(R"({")") + property.Key + R"(": 9})");
    // Nothing is sent up to this point; a command caused by Update would turn up in the comparison
    // that follows the write.
    EXPECT_EQ((_settings.*property.Read)(), 9);

    (_settings.*property.Write)(-3);
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string(R"({")") + property.Key + R"(":-3})"});
    // A negative number is neither clamped nor treated as missing.
    EXPECT_EQ((_settings.*property.Read)(), -3);
}

using S = UserSettings;
// The keys are the names shared with the server and must match letter for letter, odd spellings
// included: under a changed key the values already stored would no longer be found. Tests are
// named by their index, so a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Keys, UserSettingsWholeTest,
    ::testing::Values(
        WholeProperty{"rate_us", &S::RateUs, &S::SetRateUs},
        WholeProperty{"producible_animal_id", &S::ProducibleAnimalId, &S::SetProducibleAnimalId},
        WholeProperty{"news_view_time", &S::NewsViewTime, &S::SetNewsViewTime},
        WholeProperty{"chat_view_time", &S::ChatViewTime, &S::SetChatViewTime},
        WholeProperty{"chat_m_time", &S::ChatMessagesViewTime, &S::SetChatMessagesViewTime},
        WholeProperty{"chat_n_time", &S::ChatNoticesViewTime, &S::SetChatNoticesViewTime},
        WholeProperty{"chat_ir_time", &S::ChatItemRequestsViewTime, &S::SetChatItemRequestsViewTime},
        WholeProperty{"chat_not_time", &S::ChatNotificationsViewTime, &S::SetChatNotificationsViewTime},
        WholeProperty{"threshold_index", &S::FirstThresholdIndex, &S::SetFirstThresholdIndex},
        WholeProperty{"current_animal_id", &S::CurrentAnimalId, &S::SetCurrentAnimalId},
        WholeProperty{"last_task_id", &S::LastTaskId, &S::SetLastTaskId},
        WholeProperty{"nearest_notify_task_id", &S::NearestNotifyTaskId, &S::SetNearestNotifyTaskId},
        WholeProperty{"academy_tut", &S::WasAcademyTutor, &S::SetWasAcademyTutor},
        WholeProperty{"customize_tut", &S::WasCustomizeTutor, &S::SetWasCustomizeTutor},
        WholeProperty{"tutor_play", &S::PlayTimeTutorStep, &S::SetPlayTimeTutorStep},
        WholeProperty{"meta1_before_tutor", &S::Meta1TutorStep, &S::SetMeta1TutorStep},
        WholeProperty{"meta2_tutor", &S::ZooTutorStep, &S::SetZooTutorStep},
        WholeProperty{"meta5_tutor", &S::Meta5TutorStep, &S::SetMeta5TutorStep},
        WholeProperty{"meta6_tutor", &S::Meta6TutorStep, &S::SetMeta6TutorStep},
        WholeProperty{"tutor_naighbour", &S::WasAliceTutor, &S::SetWasAliceTutor},
        WholeProperty{"tutor_wish_tree_window", &S::WasWishTreeWindowTutor, &S::SetWasWishTreeWindowTutor},
        WholeProperty{"panda_new_tut", &S::WasPandaTutor, &S::SetWasPandaTutor},
        WholeProperty{"panda_tutor", &S::OldPandaTutor, &S::SetOldPandaTutor},
        WholeProperty{"pet_tutor", &S::WasPetTutor, &S::SetWasPetTutor},
        WholeProperty{"tutor_tresher", &S::WasTresherTutor, &S::SetWasTresherTutor},
        WholeProperty{"tutor_pumpHouse", &S::WasPumpHouseTutor, &S::SetWasPumpHouseTutor},
        WholeProperty{"tutor_vagon", &S::WasVagonTutor, &S::SetWasVagonTutor},
        WholeProperty{"tutor_notif", &S::WasNotifyTutor, &S::SetWasNotifyTutor},
        WholeProperty{"est_t", &S::EstateTutor, &S::SetEstateTutor},
        WholeProperty{"est_ht", &S::EstateHelicopterTutor, &S::SetEstateHelicopterTutor},
        WholeProperty{"fw_start", &S::FlowerStartDialog, &S::SetFlowerStartDialog},
        WholeProperty{"fw_end", &S::FlowerEndDialog, &S::SetFlowerEndDialog},
        WholeProperty{"payment_init_time", &S::PaymentInitTime, &S::SetPaymentInitTime},
        WholeProperty{"tilematrix_cell", &S::TileMatrixCellSize, &S::SetTileMatrixCellSize}),
    [](const auto& info) { return std::to_string(info.index); });

// Same shape as the whole-number rows, but the accessors take and give a bool while the stored
// value is a number.
struct FlagProperty {
    const char* Key;
    bool (UserSettings::*Read)() const;
    void (UserSettings::*Write)(bool);
};

class UserSettingsFlagTest : public UserSettingsTest, public ::testing::WithParamInterface<FlagProperty> {};

// These getters ask whether the number is above zero, which is stricter than Get<bool>: a stored
// -4 is true there, but -1 is false here.
TEST_P(UserSettingsFlagTest, ReadsAboveZeroAsTrueAndStoresOneOrZero)
{
    const FlagProperty& property = GetParam();
    const std::string key = property.Key;
    Update(R"({")" + key + R"(": 2})");
    EXPECT_TRUE((_settings.*property.Read)());
    Update(R"({")" + key + R"(": -1})");
    EXPECT_FALSE((_settings.*property.Read)());

    (_settings.*property.Write)(true);
    (_settings.*property.Write)(false);
    // The stored -1 reads as false, so writing true first is a real change for every row. That
    // matters for sound and music, whose setters send nothing when the value already reads as
    // asked; written the other way round, the false would be missing for them.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"({")" + key + R"(":1})", R"({")" + key + R"(":0})"}));
    EXPECT_FALSE((_settings.*property.Read)());
}

// Sound and music fit in with the others although they default to on, because each case stores an
// explicit value before it reads. A new flag needs its own row here with its key, getter and
// setter.
INSTANTIATE_TEST_SUITE_P(Keys, UserSettingsFlagTest,
    ::testing::Values(
        FlagProperty{"racing_was_showed", &S::WasRacingShowed, &S::SetWasRacingShowed},
        FlagProperty{"vipsns", &S::WasVipSNPreviewShowed, &S::SetWasVipSNPreviewShowed},
        FlagProperty{"leagues_showed", &S::LeaguesShowed, &S::SetLeaguesShowed},
        FlagProperty{"tutor_teletype", &S::WasTeletypeTutor, &S::SetWasTeletypeTutor},
        FlagProperty{"tutor_delivery", &S::WasDeliveryTutor, &S::SetWasDeliveryTutor},
        FlagProperty{"tutor_market", &S::WasMarketTutor, &S::SetWasMarketTutor},
        FlagProperty{"tutor_train", &S::WasTrainTutor, &S::SetWasTrainTutor},
        FlagProperty{"tutor_community", &S::WasCommunityTutor, &S::SetWasCommunityTutor},
        FlagProperty{"tutor_community2", &S::WasCommunityTutor2, &S::SetWasCommunityTutor2},
        FlagProperty{"tutor_racing", &S::WasRacingTutor, &S::SetWasRacingTutor},
        FlagProperty{"fish_storage_tutor", &S::WasFishStorageTutor, &S::SetWasFishStorageTutor},
        FlagProperty{"fish_storage_tutor_2", &S::WasFishStorageTutor2, &S::SetWasFishStorageTutor2},
        FlagProperty{"buffTutor", &S::WasBuffTutor, &S::SetWasBuffTutor},
        FlagProperty{"sm_t", &S::WasStoryMapTutor, &S::SetWasStoryMapTutor},
        FlagProperty{"piggyBankEnergyTutor", &S::WasPiggyBankEnergyTutor, &S::SetWasPiggyBankEnergyTutor},
        FlagProperty{"sp_tutor", &S::WasSupportTutor, &S::SetWasSupportTutor},
        FlagProperty{"tutor_quest", &S::WasQuestTutor, &S::SetWasQuestTutor},
        FlagProperty{"circus_tut", &S::WasCircusTutor, &S::SetWasCircusTutor},
        FlagProperty{"circus_give_tut", &S::WasCircusGiveTutor, &S::SetWasCircusGiveTutor},
        FlagProperty{"sb_t", &S::WasBombTutor, &S::SetWasBombTutor},
        FlagProperty{"tutor_animal_upgrader", &S::WasAnimalUpgraderTutor, &S::SetWasAnimalUpgraderTutor},
        FlagProperty{"tutor2_animal_upgrader", &S::WasAnimalUpgraderTutor2, &S::SetWasAnimalUpgraderTutor2},
        FlagProperty{"tutor3_animal_upgrader", &S::WasAnimalUpgraderTutor3, &S::SetWasAnimalUpgraderTutor3},
        FlagProperty{"airship_tut", &S::WasAirshipTutor, &S::SetWasAirshipTutor},
        FlagProperty{"chat_notif", &S::IsChatNotificationOn, &S::SetIsChatNotificationOn},
        FlagProperty{"st_dc_tut", &S::WasStoryDecorTutor, &S::SetWasStoryDecorTutor},
        FlagProperty{"sub_1_tut", &S::WasSubmarine1Tutor, &S::SetWasSubmarine1Tutor},
        FlagProperty{"sub_2_tut", &S::WasSubmarine2Tutor, &S::SetWasSubmarine2Tutor},
        FlagProperty{"sub_upg_tut", &S::WasSubmarineUpgradeTutor, &S::SetWasSubmarineUpgradeTutor},
        FlagProperty{"sub_bst_tut", &S::WasSubmarineBoostTutor, &S::SetWasSubmarineBoostTutor},
        FlagProperty{"sub_bat_tut", &S::WasSubmarineBatteryTutor, &S::SetWasSubmarineBatteryTutor},
        FlagProperty{"sub_fuel_tut", &S::WasSubmarineFuelTutor, &S::SetWasSubmarineFuelTutor},
        FlagProperty{"forest_1_tut", &S::WasForest1Tutor, &S::SetWasForest1Tutor},
        FlagProperty{"forest_fst_rwrd_tut", &S::WasForestFirstRewardTutor, &S::SetWasForestFirstRewardTutor},
        FlagProperty{"forest_keys_tut", &S::WasForestKeysTutor, &S::SetWasForestKeysTutor},
        FlagProperty{"party_sub_tut", &S::WasPartySubmarine1Tutor, &S::SetWasPartySubmarine1Tutor},
        FlagProperty{"wsa_payment_test", &S::IsWsaPaymentTest, &S::SetIsWsaPaymentTest},
        FlagProperty{"huawei_fb", &S::NeedHuaweiFacebookLogin, &S::SetNeedHuaweiFacebookLogin},
        FlagProperty{"sound", &S::IsSound, &S::SetIsSound},
        FlagProperty{"music", &S::IsMusic, &S::SetIsMusic}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(UserSettingsTest, SwitchingSoundOrMusicToWhatItReadsSendsNothing)
{
    // Nothing is stored yet, but both read as on by default, so asking for on is no change. The
    // comparison is with the value read, not with the presence of the key.
    _settings.SetIsMusic(true);
    _settings.SetIsSound(true);
    EXPECT_TRUE(Sent().empty());

    // The stored 0 now reads as off: switching off is no change, and switching on sends 1.
    Update(R"({"music": 0})");
    _settings.SetIsMusic(false);
    EXPECT_TRUE(Sent().empty());
    _settings.SetIsMusic(true);
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"music":1})"});
}

TEST_F(UserSettingsTest, TheReadOnlyFadeButtonAndTheLanguageFallBackWhenNothingIsStored)
{
    // The fade button is read as the opposite of its stored key. An empty language counts as none,
    // so the game's own locale is used, as it is for a missing key.
    Update(R"({"hide_fade_button": 1, "preferred_language": ""})");
    EXPECT_FALSE(_settings.NeedFadeButton());
    EXPECT_EQ(_settings.LangPref(), GameLocalization::Locale);

    _settings.SetLangPref("de");
    EXPECT_EQ(_settings.LangPref(), "de");
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"preferred_language":"de"})"});
}

// Stored is raw JSON again, which lets a row give a bare number or null in place of text.
struct PositionsCase {
    const char* Name;
    const char* Stored;
    std::vector<int> Positions;
};

class UserSettingsPositionsTest : public UserSettingsTest, public ::testing::WithParamInterface<PositionsCase> {};

// The getter splits the text at colons and keeps the parts that are whole numbers, in their stored
// order.
TEST_P(UserSettingsPositionsTest, ReadsTheWholeNumbersOfTheStoredText)
{
    Update(std::string(R"({"last_racing_positions": )") + GetParam().Stored + "}");

    EXPECT_EQ(_settings.LastRacingPositions(), GetParam().Positions);
}

// "3::x:5" splits into 3, an empty part, x and 5, and leaves {3, 5}. When no part is usable the
// result is {0}, the same as for a missing key, so callers get at least one position. The bare
// number 7 is read as if it were the text "7".
INSTANTIATE_TEST_SUITE_P(StoredTexts, UserSettingsPositionsTest,
    ::testing::Values(
        PositionsCase{"Listed", R"("3:1:2")", {3, 1, 2}},
        PositionsCase{"OneNumber", "7", {7}},
        PositionsCase{"BadPartsPassedOver", R"("3::x:5")", {3, 5}},
        PositionsCase{"NothingUsable", R"("x:")", {0}},
        PositionsCase{"Empty", R"("")", {0}},
        PositionsCase{"Null", "null", {0}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(UserSettingsTest, RacingPositionsAreStoredJoinedOrAsNull)
{
    // Zero is a real position here and is kept: {0, 4} is stored as "0:4".
    _settings.SetLastRacingPositions(std::vector<int>{0, 4});
    EXPECT_EQ(_settings.LastRacingPositions(), (std::vector<int>{0, 4}));
    _settings.SetLastRacingPositions(std::nullopt);

    EXPECT_EQ(Sent(), (std::vector<std::string>{R"({"last_racing_positions":"0:4"})",
                          R"({"last_racing_positions":null})"}));
    // Clearing leaves the key in place with a null value instead of removing it, and that null is
    // what the server is told.
    EXPECT_TRUE(_settings.Get<Value>("last_racing_positions").is_null());
}

// --- Tutorials

TEST_F(UserSettingsTest, WasTutorNeedsExactlyOneUnlessTheKeyWasMarkedHere)
{
    // The number must be exactly 1: the 2 counts as not seen, although the named flag getters
    // would read it as true.
    Update(R"({"one": 1, "two": 2, "marked": 0})");
    EXPECT_TRUE(_settings.WasTutor("one"));
    EXPECT_FALSE(_settings.WasTutor("two"));

    // Marking sends 1 and also remembers the key locally, apart from the stored value. The section
    // that follows puts 0 back into the store, yet the remembered mark still wins.
    _settings.SaveTutorKey("marked");
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"marked":1})"});
    Update(R"({"marked": 0})");
    EXPECT_TRUE(_settings.WasTutor("marked")) << "the server's older copy does not undo a mark made here";
}

// Sent serves twice: as the exact text of the expected command and, parsed again, as the list of
// keys to read back. Value is the number each of those keys must then hold.
struct MiniGameCase {
    const char* Name;
    void (UserSettings::*Run)();
    const char* Sent;
    int Value;
    const char* Log;
};

class UserSettingsMiniGameTest : public UserSettingsTest, public ::testing::WithParamInterface<MiniGameCase> {};

TEST_P(UserSettingsMiniGameTest, SetsAllItsKeysAndSendsThemInOneCommand)
{
    const MiniGameCase& c = GetParam();
    // A reset writes 0, which a missing key would read as anyway. Starting the first key of each
    // group at 7 makes sure that the reset really overwrites something.
    Update(R"({"sub_1_tut": 7, "forest_1_tut": 7})");
    // Must exist before the operation runs, since it counts the lines logged from then on.
    LogRecorder log;

    (_settings.*c.Run)();

    EXPECT_EQ(Sent(), std::vector<std::string>{c.Sent});
    // The keys come from the expected command itself, so a row with more keys needs no change
    // here.
    for (const auto& [key, value] : Section(c.Sent)) {
        EXPECT_EQ(_settings.Get<int>(key), c.Value) << key;
    }
    EXPECT_EQ(log.Count(LogLevel::Info, c.Log), 1u);
}

// The key order inside each text is part of the check: forest_keys_tut comes before
// forest_fst_rwrd_tut because the operation writes them that way. Each group has a reset and a
// completion that differ in the number written and in the log line.
INSTANTIATE_TEST_SUITE_P(Operations, UserSettingsMiniGameTest,
    ::testing::Values(
        MiniGameCase{"ResetSubmarine", &S::ResetSubmarineTutors,
            R"({"sub_1_tut":0,"sub_2_tut":0,"sub_upg_tut":0,"sub_bst_tut":0,"sub_bat_tut":0,"sub_fuel_tut":0})", 0,
            "reset submarine tutors"},
        MiniGameCase{"CompleteSubmarine", &S::CompleteSubmarineTutors,
            R"({"sub_1_tut":1,"sub_2_tut":1,"sub_upg_tut":1,"sub_bst_tut":1,"sub_bat_tut":1,"sub_fuel_tut":1})", 1,
            "complete submarine tutors"},
        MiniGameCase{"ResetForest", &S::ResetForestTutors,
            R"({"forest_1_tut":0,"forest_keys_tut":0,"forest_fst_rwrd_tut":0})", 0, "reset forest tutors"},
        MiniGameCase{"CompleteForest", &S::CompleteForestTutors,
            R"({"forest_1_tut":1,"forest_keys_tut":1,"forest_fst_rwrd_tut":1})", 1, "complete forest tutors"}),
    [](const auto& info) { return info.param.Name; });

TEST_F(UserSettingsTest, AFlowersDialogCountsAsShownUpToTheStoredWeek)
{
    // The second argument picks the dialog: true is the end dialog, kept under fw_end, and false
    // the start dialog, kept under fw_start.
    _settings.SaveFlowersDialog(3, true);

    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"fw_end":3})"});
    // With week 3 stored, weeks 2 and 3 count as shown and 4 does not. For the start dialog
    // nothing is stored, which reads as 0, so even week 1 is still to be shown.
    EXPECT_TRUE(_settings.WasFlowerDialog(2, true));
    EXPECT_TRUE(_settings.WasFlowerDialog(3, true));
    EXPECT_FALSE(_settings.WasFlowerDialog(4, true));
    EXPECT_FALSE(_settings.WasFlowerDialog(1, false)) << "the start dialog has its own week";
}

// --- The server's section

TEST_F(UserSettingsTest, TheSectionReplacesItsKeysAndKeepsTheOthers)
{
    // Set here without sending, so the server's section does not know this key and must not remove
    // it.
    _settings.Set("local", 1, false);
    Update(R"({"rate_us": 2, "sound": 0})");
    // A null section changes nothing; the values from the call before are still there below.
    _settings.Update(nullptr);

    EXPECT_EQ(_settings.RateUs(), 2);
    EXPECT_FALSE(_settings.IsSound());
    EXPECT_TRUE(_settings.IsMusic());
    EXPECT_EQ(_settings.Get<int>("local"), 1);
    EXPECT_TRUE(Sent().empty()) << "the server's values are not sent back";
}

TEST_F(UserSettingsTest, TheSectionLoadsTheListedCommunitiesPositionsOnce)
{
    // The list names the communities, and each listed one has its positions under its own key.
    // Inside that text "|" separates the entries, because an entry such as u1:10 has a colon of
    // its own.
    const std::string section = R"({"racing_communities_list": "a:b",
        "internal_positions:a": "u1:10|u2:20", "internal_positions:c": "u3:5"})";
    Update(section);
    // Loading the same section again must not list a and b a second time.
    Update(section);

    EXPECT_EQ(_settings.racingCommunitiesList, (std::vector<std::string>{"a", "b"}));
    // Checked with ASSERT because at() on the next line throws when the key is missing.
    ASSERT_TRUE(_settings.lastRacingInternalPositions.contains("a"));
    EXPECT_EQ(_settings.lastRacingInternalPositions.at("a"), (std::vector<std::string>{"u1:10", "u2:20"}));
    EXPECT_FALSE(_settings.lastRacingInternalPositions.contains("b")) << "b has no stored positions";
    EXPECT_FALSE(_settings.lastRacingInternalPositions.contains("c")) << "c is not listed";
    // The raw value of the unlisted community is still kept in the store; it is just not unpacked
    // into the positions map.
    EXPECT_TRUE(_settings.Contains("internal_positions:c"));
}

TEST_F(UserSettingsTest, AnEmptyCommunitiesListAddsOneEmptyId)
{
    // Splitting an empty text gives one empty part, which becomes an id like any other. The second
    // section finds it listed already, so the list does not grow.
    Update(R"({"racing_communities_list": ""})");
    Update(R"({"racing_communities_list": ""})");

    EXPECT_EQ(_settings.racingCommunitiesList, std::vector<std::string>{""});
}

TEST_F(UserSettingsTest, TheSectionReplacesTheNewCultivationsWhenItListsAny)
{
    _settings.AddNewCultivation(9);
    // An empty text holds no numbers, so the 9 marked here survives. The next section lists 3 and
    // 5 between unusable parts and replaces the whole list, dropping the 9.
    Update(R"({"newCultivation": ""})");
    EXPECT_EQ(_settings.NewCultivations, std::vector<int>{9});

    Update(R"({"newCultivation": "3:x::5"})");
    EXPECT_EQ(_settings.NewCultivations, (std::vector<int>{3, 5}));
}

TEST_F(UserSettingsTest, TheRecordsSettingsAndGroupLinksReachTheCurrentPlayersStore)
{
    // Here the section travels inside a full player record, so the store has to belong to the
    // current player; the fixture's own _settings is not involved.
    Game::User->Settings = std::make_shared<UserSettings>();
    auto record = engine::json::FromText<ServerUser>(
        R"({"info": {"uid": "me"}, "flash": {"rate_us": 4}, "sett_sn_group_links": ["ok", "vk"]})");
    ASSERT_TRUE(record.has_value());

    Game::User->Update(*record);
    // The second record still has its "flash" section but no links. An absent list means no news,
    // not an empty list.
    record->SettingsSnGroupLinks.reset();
    Game::User->Update(*record);

    EXPECT_EQ(Game::User->Settings->RateUs(), 4);
    EXPECT_EQ(Game::User->Settings->SettingsSnGroups, (std::vector<std::string>{"ok", "vk"}))
        << "a record without links keeps the last ones";
}

// --- Racing positions

TEST_F(UserSettingsTest, SavingPositionsListsTheCommunityOnceAndSendsOneCommand)
{
    LogRecorder log;
    _settings.SaveLastRacingInternalPositions("c1", std::vector<std::string>{"u1:10", "u2:20"});
    _settings.SaveLastRacingInternalPositions("c2", std::vector<std::string>{"u3:5"});
    _settings.SaveLastRacingInternalPositions("c1", std::vector<std::string>{"u1:30"});

    // The communities list goes along only when it grows: c1 and c2 each add a name, while the
    // second save for c1 sends its positions alone. Entries are joined with "|" and community ids
    // with ":".
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          R"({"internal_positions:c1":"u1:10|u2:20","racing_communities_list":"c1"})",
                          R"({"internal_positions:c2":"u3:5","racing_communities_list":"c1:c2"})",
                          R"({"internal_positions:c1":"u1:30"})"}));
    EXPECT_EQ(_settings.racingCommunitiesList, (std::vector<std::string>{"c1", "c2"}));
    // A new save replaces the community's earlier positions instead of adding to them.
    EXPECT_EQ(_settings.lastRacingInternalPositions.at("c1"), std::vector<std::string>{"u1:30"});
    EXPECT_EQ(log.Count(LogLevel::Debug, "save internal_positions for c2"), 1u);
}

TEST_F(UserSettingsTest, EnteringARaceClearsEveryCommunitysPositionsAndTheList)
{
    _settings.SaveLastRacingInternalPositions("c1", std::vector<std::string>{"u1:10"});
    _settings.SaveLastRacingInternalPositions("c2", std::vector<std::string>{"u3:5"});
    // Throws away the two commands of the setup, so that the next call sees only those of the
    // clearing.
    Sent();

    // An empty id together with no positions is the call for clearing everything, so no community
    // has to be named.
    _settings.SaveLastRacingInternalPositions("", std::nullopt);

    // The keys are sent with empty texts, one for each community that was listed, because a key
    // left out of a command would keep its old value on the server.
    EXPECT_EQ(Sent(), std::vector<std::string>{
                          R"({"internal_positions:c1":"","internal_positions:c2":"","racing_communities_list":""})"});
    EXPECT_TRUE(_settings.racingCommunitiesList.empty());
    // The list of communities is emptied, but both entries stay in the map with no positions; at()
    // relies on that.
    EXPECT_TRUE(_settings.lastRacingInternalPositions.at("c1").empty());
    EXPECT_TRUE(_settings.lastRacingInternalPositions.at("c2").empty());
}

TEST_F(UserSettingsTest, ClearedPositionsReadBackFromTheServerAsNoPositions)
{
    // The counterpart of the clearing above. Positions treat an empty text as an empty list,
    // unlike the communities list, where it becomes one empty id.
    Update(R"({"racing_communities_list": "c1", "internal_positions:c1": ""})");

    EXPECT_TRUE(_settings.lastRacingInternalPositions.at("c1").empty());
}

// --- New cultivations

TEST_F(UserSettingsTest, NewCultivationsAreListedOnceAndSentOnlyWhenUpdated)
{
    // The second 3 is ignored and the first keeps its place, hence "3:5" below. Adding sends
    // nothing, so several additions can go out in one command.
    _settings.AddNewCultivation(3);
    _settings.AddNewCultivation(5);
    _settings.AddNewCultivation(3);
    EXPECT_TRUE(Sent().empty());

    _settings.UpdateNewCultivations();
    EXPECT_EQ(Sent(), std::vector<std::string>{R"({"newCultivation":"3:5"})"});
}

// Items 4 and 6 are the crops. The field grows 1 and 2 (item 4), 3 (item 6) and
// 6 (no result); the mill makes 4 (item 4); 7 (no result) has no building.
class UserSettingsCultivationsTest : public UserSettingsTest {
protected:
    UserSettingsCultivationsTest()
    {
        // A contract leads to its crop in two steps: dropmain names a drop, and the drop's "it"
        // names the item. Contract 1 goes to drop 10 and on to item 4, and contract 3 to drop 11
        // and item 6. Contracts 6 and 7 have no dropmain and so no result.
        Load({{"drops.json", R"({"10": {"it": {"1": "items:4"}, "cnt": {"1": 1}},
                                 "11": {"it": {"1": "items:6"}, "cnt": {"1": 1}}})"},
            {"contr.json", R"({"1": {"id": 1, "dropmain": 10}, "2": {"id": 2, "dropmain": 10},
                               "3": {"id": 3, "dropmain": 11}, "4": {"id": 4, "dropmain": 10},
                               "6": {"id": 6}, "7": {"id": 7}})"},
            {"entity.json", R"({"field": {"200": {"id": 200, "#id": "Field", "type": "field", "contrs": [1, 2, 3, 6]}},
                "production": {"300": {"id": 300, "#id": "Mill", "type": "production", "contrs": [4]}}})"}});
    }

    // The result is dereferenced unchecked, so the id must be one from the table loaded above; 99,
    // used below as an unknown id, would not do.
    static const Contract& ContractOf(int id) { return *Game::Static->Contracts->Get(id); }
};

TEST_F(UserSettingsCultivationsTest, LookingAtACropDropsTheOtherFieldsOfTheSameCrop)
{
    _settings.NewCultivations = {1, 2, 3, 4, 6, 99};

    _settings.RemoveNewFieldCultivationsByContract(ContractOf(1));

    // Contracts 1 and 2 both grow item 4 in the field and go together. 3 grows another crop, 4
    // makes the same item but in the mill, 6 has no result, and 99 has no contract at all, so
    // these stay.
    EXPECT_EQ(_settings.NewCultivations, (std::vector<int>{3, 4, 6, 99}));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(UserSettingsCultivationsTest, ContractsWithoutAResultCountAsTheSameCrop)
{
    _settings.NewCultivations = {6, 3};

    // Contract 7 is not in the list itself. It has no result and neither has 6, so the two match
    // and 6 goes, while 3 with its item 6 stays.
    _settings.RemoveNewFieldCultivationsByContract(ContractOf(7));

    EXPECT_EQ(_settings.NewCultivations, std::vector<int>{3});
}

// --- New entities of the shop

class UserSettingsEntitiesTest : public UserSettingsTest {
protected:
    UserSettingsEntitiesTest()
    {
        // "#id" is the model id: 400 and 402 are different entities of one model, the bench, and
        // marks are kept by model. Several tests below depend on this pair.
        Load({{"entity.json", R"({"decor": {
            "400": {"id": 400, "#id": "bench", "type": "decor"},
            "401": {"id": 401, "#id": "lamp", "type": "decor"},
            "402": {"id": 402, "#id": "bench", "type": "decor"}}})"}});
        _changes = _settings.entitiesNewChanged.Subscribe(
            [this](const UserSettings::EntityList& entities) { _changed.push_back(Ids(entities)); });
    }
    // Detached first, since the callback writes to _changed, which is destroyed right after this
    // body.
    ~UserSettingsEntitiesTest() override { _changes.Dispose(); }

    static std::shared_ptr<Entity> EntityOf(int id) { return Game::Static->Entities->Get(id); }

    // Reduces a raised list to ids so that a failure prints numbers. Every element is
    // dereferenced, so a null in a raised list would crash here.
    static std::vector<int> Ids(const UserSettings::EntityList& entities)
    {
        std::vector<int> ids;
        for (const auto& entity : entities) {
            ids.push_back(entity->Id);
        }
        return ids;
    }

    // The entity ids of every raised change since the last call.
    std::vector<std::vector<int>> Changed() { return std::exchange(_changed, {}); }

    std::vector<std::vector<int>> _changed;
    engine::Disposable _changes;
};

TEST_F(UserSettingsEntitiesTest, TheSectionMarksKnownEntitiesAndKeepsEarlierMarks)
{
    // "abc" is no number and 999 is no loaded entity; both are passed over and the rest are
    // marked.
    Update(R"({"newEntities": "400:abc:999:401"})");
    EXPECT_EQ(Changed(), (std::vector<std::vector<int>>{{400, 401}}));

    Update(R"({"newEntities": "402"})");
    EXPECT_EQ(Changed(), (std::vector<std::vector<int>>{{402, 401}})) << "402 takes the bench's place";
    // Still 2 after three known ids, because 400 and 402 share one mark.
    EXPECT_EQ(_settings.GetNewEntitiesCount(), 2);
    EXPECT_TRUE(Sent().empty());

    // A null value raises no change and, as with an empty one, is not an order to clear the marks.
    Update(R"({"newEntities": null})");
    EXPECT_TRUE(Changed().empty());
}

TEST_F(UserSettingsEntitiesTest, AddingMarksTheNewOnesAndAlwaysSendsTheMarks)
{
    // The null is skipped and the second 400 finds its model already marked, so one mark results.
    _settings.AddNewEntities({EntityOf(400), nullptr, EntityOf(400)});
    _settings.AddNewEntities({EntityOf(402), EntityOf(401)});
    _settings.AddNewEntities({EntityOf(401)});
    _settings.AddNewEntities({});

    // The calls add 400, then 401 alone since 402 is another bench, then nothing: the third still
    // raises an empty change and sends the marks. The fourth call has no entities and does
    // neither, which leaves three changes and three commands.
    EXPECT_EQ(Changed(), (std::vector<std::vector<int>>{{400}, {401}, {}}));
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"({"newEntities":"400"})", R"({"newEntities":"400:401"})",
                          R"({"newEntities":"400:401"})"}));
    EXPECT_TRUE(_settings.HasEntityNotif(*EntityOf(402))) << "marked by its model id";
}

TEST_F(UserSettingsEntitiesTest, AnEntitySoldUnderABookmarkWithoutCountersIsNeverMarked)
{
    // Bookmark 1 carries hide_informer and bookmark 2 does not; that flag is the only difference
    // between the two items that matters here.
    Load({{"entity.json", R"({"decor": {"400": {"id": 400, "#id": "bench"}, "401": {"id": 401, "#id": "lamp"}}})"},
        {"bookmarks.json", R"({"1": {"id": 1, "hide_informer": 1}, "2": {"id": 2}})"}});
    Game::User->Shop = std::make_shared<UserShop>();
    UserShop::Section section;
    // Puts 400 under bookmark 1 and 401 under bookmark 2. The shop item takes the entity's id as
    // its own, which keeps the two from colliding in the section.
    for (const auto& [entityId, bookmarkId] : {std::pair{400, 1}, std::pair{401, 2}}) {
        ServerShopItem record;
        record.Id = entityId;
        record.EntityId = entityId;
        record.BookmarkId = bookmarkId;
        section.insert_or_assign(entityId, record);
    }
    // The shop has to know its items before the entities are added, because the bookmark is looked
    // up through it when they are marked.
    Game::User->Shop->Update(&section);

    _settings.AddNewEntities({EntityOf(400), EntityOf(401)});
    EXPECT_EQ(Changed(), (std::vector<std::vector<int>>{{401}}));
    EXPECT_FALSE(_settings.HasEntityNotif(*EntityOf(400)));
    // The unmarked bench is left out of the command too, so it cannot come back from the server as
    // new.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"({"newEntities":"401"})"}));
}

TEST_F(UserSettingsEntitiesTest, RemovingTheLastMarkSendsNull)
{
    _settings.AddNewEntities({EntityOf(400), EntityOf(401)});
    // Both records of the setup are emptied here, so the lists below start with the first removal.
    Changed();
    Sent();

    _settings.RemoveNewEntity(EntityOf(401));
    // 401 is no longer marked and the next call passes null; neither raises a change nor sends
    // anything, so four calls leave two of each.
    _settings.RemoveNewEntity(EntityOf(401));
    _settings.RemoveNewEntity(nullptr);
    _settings.RemoveNewEntity(EntityOf(400));

    EXPECT_EQ(Changed(), (std::vector<std::vector<int>>{{401}, {400}}));
    // With no marks left the command carries null, not an empty text.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"({"newEntities":"400"})", R"({"newEntities":null})"}));
    EXPECT_EQ(_settings.GetNewEntitiesCount(), 0);
}

TEST_F(UserSettingsEntitiesTest, ABookmarkCountsTheMarkedModelsItsEntriesShowOnceEach)
{
    _settings.AddNewEntities({EntityOf(400), EntityOf(401)});
    struct Case {
        const char* name;
        std::vector<int> entries;
        int count;
    };
    // Entity 402 was never added itself, but it shows the marked bench. So 400 and 402 together
    // count once, and with the lamp, 401, the total is 2.
    const Case cases[] = {
        {"no entries", {}, 0},
        {"one marked entry", {401}, 1},
        {"two entries of one marked model", {400, 402}, 1},
        {"both marked models", {400, 401, 402}, 2},
    };
    for (const Case& c : cases) {
        // Each list starts with a null entry, so every case, the empty one included, also checks
        // that missing entries are passed over.
        std::vector<std::shared_ptr<ShopItemEntity>> entries{nullptr};
        for (int id : c.entries) {
            entries.push_back(ShopItemEntity::FakeShopItem(id));
        }
        EXPECT_EQ(_settings.GetNewEntitiesCountForBookmark(entries), c.count) << c.name;
    }
    // Removing 400 clears the mark of the whole model, so an entry showing 402 stops counting as
    // well.
    _settings.RemoveNewEntity(EntityOf(400));
    EXPECT_EQ(_settings.GetNewEntitiesCountForBookmark({ShopItemEntity::FakeShopItem(402)}), 0)
        << "the bench looked at is no longer new";
}

// --- Money boxes

TEST_F(UserSettingsTest, AMoneyBoxIsMarkedShownUnderItsOfferTypeKindAndId)
{
    // The two boxes share the id 7 and the type "pb2" and differ in kind alone, so a key made
    // without the kind would mix up their marks.
    UserOfferMoneyBox coins(7);
    coins.Type = "pb2";
    coins.BoxType = MoneyBoxType::Coins;
    UserOfferMoneyBox energy(7);
    energy.Type = "pb2";
    energy.BoxType = MoneyBoxType::Energy;
    EXPECT_FALSE(_settings.GetMoneyBoxShown(coins));

    _settings.SetMoneyBoxShown(coins, true);
    EXPECT_TRUE(_settings.GetMoneyBoxShown(coins));
    EXPECT_FALSE(_settings.GetMoneyBoxShown(energy)) << "each kind of box has its own mark";
    _settings.SetMoneyBoxShown(coins, false);
    EXPECT_FALSE(_settings.GetMoneyBoxShown(coins));
    // The key joins type, kind and id with underscores, which gives pb2_Coins_7 here. Taking the
    // mark back stores 0 under the same key rather than removing it.
    EXPECT_EQ(Sent(), (std::vector<std::string>{R"({"pb2_Coins_7":1})", R"({"pb2_Coins_7":0})"}));

    // The energy box was never marked here, so its mark can come only from this section, under a
    // key built the same way.
    Update(R"({"pb2_Energy_7": 1})");
    EXPECT_TRUE(_settings.GetMoneyBoxShown(energy)) << "the server's mark is read back";
}

} // namespace

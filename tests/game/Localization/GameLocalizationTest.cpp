/*
 * Checks text lookup, file loading and language switching, first against recorded services and at
 * the end against the real ones with scripted server answers. The locale is static and outlives a
 * test, so the fixtures set it back to "en". A switch runs in a fixed order: the main file is
 * requested, its arrival triggers the request for the map files, and the texts, the locale and the
 * side effects are applied together after both. A failure at either stage must leave everything as
 * it was.
 */
#include "Localization/GameLocalization.h"

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Map/InstantMapLoader.h"
#include "game/Network/Queries/Files/CacheFolder.h"
#include "game/User/Map/AnsweringMapFixture.h"

#include "Game.h"
#include "Localization/GameLocalizationServices.h"
#include "Map/MapKind.h"
#include "Map/MapLoader.h"
#include "User/Map/UserMaps.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;

class GameLocalizationTest : public ::testing::Test {
protected:
    GameLocalizationTest() { GameLocalization::Locale = "en"; }
    ~GameLocalizationTest() override
    {
        GameLocalization::Locale = "en";
        // The event is static, so a handler left by one test would otherwise still run in the
        // next.
        GameLocalization::OnChangeLocaleEvent.Clear();
    }

    void LoadTexts(const GameLocalization::Texts& texts) { _localization->Load(&texts); }

    FakeLocalizationServices _services;
    // Built on _services, which must therefore be declared before it and is destroyed after it. It
    // is held by pointer so that a test can destroy it while a load is still pending.
    std::unique_ptr<GameLocalization> _localization = std::make_unique<GameLocalization>(_services);
};

// Null and empty differ: null gives a visible "@null" and an error line, while an empty key gives
// an empty text. Neither counts as a missing key.
TEST_F(GameLocalizationTest, NullAndEmptyKeys)
{
    LogRecorder log;
    EXPECT_EQ(_localization->Localize(std::nullopt), "@null");
    EXPECT_EQ(log.Count(LogLevel::Error, "Localize key is null\n"), 1u);
    EXPECT_EQ(_localization->Localize(""), "");
    EXPECT_TRUE(_services.MissingKeys.empty());
}

// A missing key is shown as "@" plus the key, and parameter marks are still taken out of the
// result: "@1st_prize" begins with the mark "@1", has no value for it and ends as "st_prize".
TEST_F(GameLocalizationTest, MissingKeyShowsTheKeyAndIsReportedEachTime)
{
    EXPECT_EQ(_localization->Localize("shop_title"), "@shop_title");
    EXPECT_EQ(_localization->Localize("shop_title"), "@shop_title");
    // A mark-like start of a missing key goes with the left-over marks.
    EXPECT_EQ(_localization->Localize("1st_prize"), "st_prize");
    // The report carries the key as it was asked for, not the shortened text, and a repeated key
    // is not filtered out.
    EXPECT_EQ(_services.MissingKeys, (std::vector<std::string>{"shop_title", "shop_title", "1st_prize"}));
}

TEST_F(GameLocalizationTest, FillsParameters)
{
    // "@1" takes the first parameter. A mark without a value becomes empty, so "a@0b@7c@" loses
    // "@0" and "@7" but keeps its last "@", which no digit follows.
    LoadTexts({{"two", "@1 of @2"}, {"marks", "a@0b@7c@"}, {"twice", "@1+@1"}, {"at", "mail@@1"}});
    struct Case {
        const char* Key;
        std::vector<std::string> Parameters;
        const char* Expected;
    };
    // Filling has to be a single pass over the pattern. With the values "@2" and "x", replacing
    // "@1" first and "@2" afterwards would turn "@1 of @2" into "x of x" instead of "@2 of x".
    const Case cases[] = {
        {"two", {"3", "5"}, "3 of 5"},
        {"two", {"3"}, "3 of "},
        {"two", {}, " of "},
        {"marks", {"x"}, "abc@"},
        {"twice", {"7"}, "7+7"},
        {"at", {"x"}, "mail@x"},
        // Inserted values are kept as they are, marks included.
        {"two", {"@2", "x"}, "@2 of x"},
        {"two", {"a@1", "b@2c"}, "a@1 of b@2c"},
        {"two", {"@@1", "@9"}, "@@1 of @9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(_localization->Localize(c.Key, c.Parameters), c.Expected) << c.Key << " " << c.Parameters.size();
    }
}

TEST_F(GameLocalizationTest, BothLineBreakFormsBecomeLineBreaks)
{
    // The escaped backslash puts two characters, a backslash and an n, into the text, so this
    // covers the written form of a break and not a real one.
    LoadTexts({{"lines", "one<br>two\\nthree"}});
    EXPECT_EQ(_localization->Localize("lines"), "one\ntwo\nthree");
}

TEST_F(GameLocalizationTest, LaterFilesOverrideSingleKeysAndNeverEmptyTheTable)
{
    LoadTexts({{"a", "A1"}, {"b", "B1"}});
    LoadTexts({{"b", "B2"}});
    // A null table is accepted and leaves the loaded texts alone.
    _localization->Load(nullptr);
    EXPECT_EQ(_localization->Localize("a"), "A1");
    EXPECT_EQ(_localization->Localize("b"), "B2");
    EXPECT_EQ(_localization->LocalizePairs().size(), 2u);
}

TEST_F(GameLocalizationTest, LoadFileReadsAFlatObjectAndRefusesOtherTexts)
{
    LogRecorder log;
    // Values that are not strings are skipped one by one: the number and the null get no key, yet
    // the load still succeeds.
    EXPECT_TRUE(_localization->LoadFile(R"({"hello":"Hi","count":5,"none":null})"));
    EXPECT_EQ(_localization->Localize("hello"), "Hi");
    EXPECT_FALSE(_localization->ContainsKey("count"));
    EXPECT_FALSE(_localization->ContainsKey("none"));

    // The first text is valid JSON but an array, the second is cut off. Both are refused with the
    // same error line, hence the count of 2 below, and the earlier "Hi" stays.
    EXPECT_FALSE(_localization->LoadFile("[\"hello\"]"));
    EXPECT_FALSE(_localization->LoadFile("{\"hello\":"));
    EXPECT_EQ(_localization->Localize("hello"), "Hi");
    EXPECT_EQ(log.Count(LogLevel::Error, "[GameLocalization] A localisation file is not a JSON object"), 2u);
}

TEST_F(GameLocalizationTest, LoadFileFromAPromise)
{
    engine::Promise<std::string> good;
    engine::Promise<std::string> bad;
    engine::Promise<std::string> failed;
    // The returned promise reflects the parsing as well as the fetch, so a text that arrives but
    // is not JSON rejects it just as a failed fetch does. No frames run in between, so the
    // handlers must run inside Resolve and Reject.
    auto loadedGood = _localization->LoadFile(good);
    auto loadedBad = _localization->LoadFile(bad);
    auto loadedFailed = _localization->LoadFile(failed);
    good.Resolve(R"({"k":"v"})");
    bad.Resolve("not json");
    failed.Reject(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_TRUE(loadedGood.IsResolved());
    EXPECT_EQ(_localization->Localize("k"), "v");
    EXPECT_TRUE(loadedBad.IsRejected());
    EXPECT_TRUE(loadedFailed.IsRejected());
}

TEST_F(GameLocalizationTest, CountsNumberedKeysWithoutAGap)
{
    // Counting starts at 1 and stops at the first gap: tip_1 and tip_2 are found, tip_3 is not,
    // and tip_4 is never reached. The prefix may be given with or without its underscore.
    LoadTexts({{"tip_1", "a"}, {"tip_2", "b"}, {"tip_4", "d"}});
    EXPECT_EQ(_localization->GetKeysCount("tip"), 2);
    EXPECT_EQ(_localization->GetKeysCount("tip_"), 2);
    EXPECT_EQ(_localization->GetKeysCount("hint"), 0);
    EXPECT_THROW(_localization->GetKeysCount(""), std::invalid_argument);
}

TEST_F(GameLocalizationTest, FileNames)
{
    EXPECT_EQ(GameLocalization::MainFileName("de"), "lang_main_de.json");
    EXPECT_EQ(GameLocalization::IslandsFileName("de"), "lang_islands_de.json");
    EXPECT_EQ(GameLocalization::IslandFileName(1602, "de"), "lang_island_1602_de.json");
}

TEST_F(GameLocalizationTest, LocaleTests)
{
    struct Case {
        const char* Locale;
        bool En, Ru, Zh, Ja;
    };
    for (const auto& c : {Case{"en", true, false, false, false}, Case{"ru", false, true, false, false},
             Case{"zh", false, false, true, false}, Case{"ja", false, false, false, true},
             Case{"de", false, false, false, false}}) {
        GameLocalization::Locale = c.Locale;
        EXPECT_EQ(GameLocalization::IsLocaleEN(), c.En) << c.Locale;
        EXPECT_EQ(GameLocalization::IsLocaleRU(), c.Ru) << c.Locale;
        EXPECT_EQ(GameLocalization::IsLocaleZH(), c.Zh) << c.Locale;
        EXPECT_EQ(GameLocalization::IsLocaleJA(), c.Ja) << c.Locale;
    }
}

// --- Switching language

class LocaleSwitchTest : public GameLocalizationTest {
protected:
    LocaleSwitchTest()
    {
        // "ok" supplies the button text of the refusal window. "only_en" is in none of the German
        // files, which shows whether old keys survive a switch.
        LoadTexts({{"title", "Farm"}, {"ok", "OK!"}, {"only_en", "English only"}});
        // The handler writes through this, so it must not run once the fixture is gone; the base
        // destructor clears the event.
        _subscription = GameLocalization::OnChangeLocaleEvent.Subscribe([this] { ++_changes; });
    }

    // Usable until a switch completes in the test, also between its two loads. File requests are
    // not checked here, because a pending switch has already made some.
    void ExpectNothingChanged(const char* locale = "en")
    {
        EXPECT_EQ(GameLocalization::Locale, locale);
        EXPECT_TRUE(_services.SavedLocales.empty());
        EXPECT_TRUE(_services.SentLocales.empty());
        EXPECT_TRUE(_services.ClosedScreens.empty());
        EXPECT_EQ(_services.NotificationResets, 0);
        EXPECT_EQ(_changes, 0);
        EXPECT_EQ(_localization->Localize("title"), "Farm");
    }

    int _changes = 0;
    engine::Disposable _subscription;
};

// False means that no switch was started. Unlike a language that is not offered, the current one
// opens no window.
TEST_F(LocaleSwitchTest, TheCurrentLocaleDoesNothing)
{
    EXPECT_FALSE(_localization->TryChangeLocale("en"));
    EXPECT_TRUE(_services.MainFileRequests.empty());
    EXPECT_TRUE(_services.InfoWindows.empty());
    ExpectNothingChanged();
}

TEST_F(LocaleSwitchTest, ALanguageNotOfferedTellsThePlayerAndChangesNothing)
{
    EXPECT_FALSE(_localization->TryChangeLocale("sv"));
    ASSERT_EQ(_services.InfoWindows.size(), 1u);
    EXPECT_EQ(_services.InfoWindows[0].TitleKey, "not_available");
    EXPECT_EQ(_services.InfoWindows[0].TextKey, "language_is_not_available");
    // The title and text are passed as keys, but the button text arrives already localised, here
    // from "ok".
    EXPECT_EQ(_services.InfoWindows[0].ButtonText, "OK!");
    EXPECT_TRUE(_services.MainFileRequests.empty());
    ExpectNothingChanged();
}

TEST_F(LocaleSwitchTest, ASwitchAppliesEverythingOnceBothLoadsArrive)
{
    // True says only that the loading has begun; the switch can still fail later.
    EXPECT_TRUE(_localization->TryChangeLocale("de"));
    ASSERT_EQ(_services.MainFileRequests, std::vector<std::string>{"de"});
    EXPECT_TRUE(_services.MapFilesRequests.empty());
    _services.MainFiles[0].Resolve(R"({"title":"Hof","ok":"Gut"})");
    ASSERT_EQ(_services.MapFilesRequests, std::vector<std::string>{"de"});
    // The main file is in, but its texts are held back until the map files arrive too, so the old
    // title still shows.
    ExpectNothingChanged();

    // Both map files set "title". They are applied in list order over the main file, so "Insel"
    // wins.
    _services.MapFiles[0].Resolve({R"({"title":"Hof"})", R"({"title":"Insel"})"});
    EXPECT_EQ(GameLocalization::Locale, "de");
    EXPECT_EQ(_services.SavedLocales, std::vector<std::string>{"de"});
    EXPECT_EQ(_services.SentLocales, std::vector<std::string>{"de"});
    EXPECT_EQ(_services.ClosedScreens, std::vector<std::string>{"GameLocalization"});
    EXPECT_EQ(_services.NotificationResets, 1);
    EXPECT_EQ(_changes, 1);
    // Map files load after the main file; keys only the old language had stay.
    EXPECT_EQ(_localization->Localize("title"), "Insel");
    EXPECT_EQ(_localization->Localize("ok"), "Gut");
    EXPECT_EQ(_localization->Localize("only_en"), "English only");
}

TEST_F(LocaleSwitchTest, LanguagesOfTheRussianGroupAreServedInRussian)
{
    // The choice is mapped to "ru" before anything is requested, and the mapped locale is the one
    // that gets stored.
    EXPECT_TRUE(_localization->TryChangeLocale("kk"));
    ASSERT_EQ(_services.MainFileRequests, std::vector<std::string>{"ru"});
    _services.MainFiles[0].Resolve(R"({"title":"Ферма"})");
    _services.MapFiles[0].Resolve({R"({"title":"Ферма"})"});
    EXPECT_EQ(GameLocalization::Locale, "ru");

    // From Russian the same choice reloads the Russian texts and closes the screens again.
    EXPECT_TRUE(_localization->TryChangeLocale("kk"));
    // "kk" is not taken for the current locale although "ru" serves it, so a second request goes
    // out.
    ASSERT_EQ(_services.MainFileRequests, (std::vector<std::string>{"ru", "ru"}));
    _services.MainFiles[1].Resolve(R"({"title":"Ферма 2"})");
    // An empty list of map files is a valid answer and completes the switch.
    _services.MapFiles[1].Resolve({});
    EXPECT_EQ(_localization->Localize("title"), "Ферма 2");
    EXPECT_EQ(_services.ClosedScreens.size(), 2u);
    EXPECT_EQ(_changes, 2);
}

TEST_F(LocaleSwitchTest, AFailedLoadChangesNothing)
{
    struct Case {
        const char* Name;
        bool MainFails;
        const char* MainText;
        bool MapFails;
        std::vector<std::string> MapTexts;
    };
    // In the last case the first map file is good and the second, "[]", is valid JSON but no
    // object. Not even the good texts may show, so every file has to be checked before the first
    // one is merged.
    const Case cases[] = {
        {"main file not fetched", true, "", false, {}},
        {"map files not fetched", false, R"({"title":"Hof"})", true, {}},
        {"main file not a localisation file", false, "<html>", false, {R"({"title":"Hof"})"}},
        {"a map file not a localisation file", false, R"({"title":"Hof"})", false, {R"({"title":"Hof"})", "[]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own services and object, so index 0 is its own request and the
        // recorded lists start empty.
        FakeLocalizationServices services;
        GameLocalization localization(services);
        localization.LoadFile(R"({"title":"Farm"})");
        LogRecorder log;

        ASSERT_TRUE(localization.TryChangeLocale("de"));
        auto offline = std::make_exception_ptr(std::runtime_error("offline"));
        if (c.MainFails) {
            services.MainFiles[0].Reject(offline);
        } else {
            services.MainFiles[0].Resolve(c.MainText);
            if (c.MapFails) {
                services.MapFiles[0].Reject(offline);
            } else {
                // Reached for "<html>" as well: the arrival of the main file triggers the map
                // request whatever its text holds, so MapFiles[0] exists in that case too.
                services.MapFiles[0].Resolve(c.MapTexts);
            }
        }
        EXPECT_EQ(GameLocalization::Locale, "en");
        EXPECT_TRUE(services.SavedLocales.empty());
        EXPECT_TRUE(services.ClosedScreens.empty());
        // The event is static, so the fixture's handler would also count a change made by this
        // local object.
        EXPECT_EQ(_changes, 0);
        EXPECT_EQ(localization.Localize("title"), "Farm");
        EXPECT_EQ(log.Count(LogLevel::Error, "[GameLocalization] The switch to \"de\" failed, the locale stays \"en\""), 1u);
    }
}

TEST_F(LocaleSwitchTest, ANewerSwitchReplacesOneStillLoading)
{
    EXPECT_TRUE(_localization->TryChangeLocale("de"));
    EXPECT_TRUE(_localization->TryChangeLocale("fr"));
    // Indexes follow the order of requests. MainFiles[1] belongs to "fr", and so does MapFiles[0],
    // because "de" has not come far enough to ask for map files.
    _services.MainFiles[1].Resolve(R"({"title":"Ferme"})");
    _services.MapFiles[0].Resolve({});
    EXPECT_EQ(GameLocalization::Locale, "fr");

    LogRecorder log;
    // The replaced "de" load arrives late. It must request nothing, change no text and log
    // nothing, since being replaced is not a failure.
    _services.MainFiles[0].Resolve(R"({"title":"Hof"})");
    EXPECT_EQ(_services.MapFilesRequests, std::vector<std::string>{"fr"});
    EXPECT_EQ(GameLocalization::Locale, "fr");
    EXPECT_EQ(_localization->Localize("title"), "Ferme");
    EXPECT_EQ(_services.SavedLocales, std::vector<std::string>{"fr"});
    EXPECT_EQ(_changes, 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocaleSwitchTest, LoadsArrivingAfterTheObjectIsGoneAreDropped)
{
    EXPECT_TRUE(_localization->TryChangeLocale("de"));
    auto mainFile = _services.MainFiles[0];
    _localization.reset();
    // The handler attached by the switch runs after its object was destroyed, so it has to notice
    // that and stop before it asks for map files.
    mainFile.Resolve(R"({"title":"Hof"})");
    EXPECT_TRUE(_services.MapFilesRequests.empty());
    EXPECT_EQ(GameLocalization::Locale, "en");
    EXPECT_EQ(_changes, 0);
}

// A language switch while a map is shown reloads the texts that map needs: on
// a story island its islands' and its own file come with the main one.
struct SwitchCase {
    // Becomes part of the test's name, so it must be unique and free of spaces.
    const char* Name;
    int AreaId;
    MapKind Kind;
    // The files of the second request, as its body names them.
    std::vector<std::string> MapFiles;
    const char* MapFilesAnswer;
    // The text expected for "bush" after the switch: "Busch" where the island's own file brings
    // one, the old "Bush" on the farm, whose files lack the key.
    const char* Bush;
};

// Here the files come as server answers, so frames have to run before a switch can finish, unlike
// in the tests above.
class IslandLocaleSwitchTest : public test::AnsweringMapFixture, public testing::WithParamInterface<SwitchCase> {
protected:
    IslandLocaleSwitchTest() { Game::MapLoader = std::make_shared<test::InstantMapLoader>(); }

    ~IslandLocaleSwitchTest() override
    {
        Game::MapLoader.reset();
        GameLocalization::Locale = "en";
    }

    // The switch's file requests look up the device's cached copies.
    CacheFolder _cache;

    void Show(int areaId, MapKind kind)
    {
        engine::Promise<void> loading = Game::MapLoader->Load(kind, *(*Game::User->Maps)[areaId]);
        RunUntil([&] { return !loading.IsPending(); });
        ASSERT_NE(Game::Map(), nullptr);
        // The map change's own log command goes first, answered by default.
        RunUntil([this] { return Server.Count() > 0; });
        // Lets that exchange finish before a test pushes its answers; otherwise the log command
        // could use up the first of them.
        Frames(3);
    }
};

TEST_P(IslandLocaleSwitchTest, TheSwitchReloadsTheTextsOfTheShownMap)
{
    Show(GetParam().AreaId, GetParam().Kind);
    GameLocalization localization(GameLocalizationServices::Instance());
    ASSERT_TRUE(localization.LoadFile(R"({"title": "Farm", "bush": "Bush"})"));
    // Answers are used in the order they are pushed, so the main file's comes before the map
    // files'.
    Server.Push({200, R"({"files": {"lang_main_de.json": {"data": {"title": "Hof"}}}})"});
    // Answers are read a line each.
    std::string mapFilesAnswer = GetParam().MapFilesAnswer;
    // The line breaks stand between JSON tokens, so putting spaces in their place leaves the data
    // unchanged.
    std::replace(mapFilesAnswer.begin(), mapFilesAnswer.end(), '\n', ' ');
    Server.Push({200, mapFilesAnswer});

    ASSERT_TRUE(localization.TryChangeLocale("de"));
    // The locale changes only after both answers were taken in, which makes it a sign that the
    // switch is complete.
    ASSERT_TRUE(RunUntil([] { return GameLocalization::Locale == "de"; }));

    const std::string mapFiles = Server.Requests().back().Body;
    for (const std::string& file : GetParam().MapFiles) {
        EXPECT_NE(mapFiles.find(file), std::string::npos) << file << " in " << mapFiles;
    }
    // Checks both directions: with three expected files an islands' file must be named, with the
    // main file alone it must not be.
    EXPECT_EQ(mapFiles.find("lang_islands_") != std::string::npos, GetParam().MapFiles.size() > 1);
    EXPECT_EQ(localization.Localize("title"), "Hof");
    EXPECT_EQ(localization.Localize("bush"), GetParam().Bush);
}

INSTANTIATE_TEST_SUITE_P(Maps, IslandLocaleSwitchTest,
    testing::Values(
        SwitchCase{"OnAnIsland", 101, MapKind::MapIsland,
            {"lang_main_de.json", "lang_islands_de.json", "lang_island_101_de.json"},
            R"({"files": {"lang_main_de.json": {"data": {"title": "Hof"}},
                "lang_islands_de.json": {"data": {"area_title_101": "Sonneninsel"}},
                "lang_island_101_de.json": {"data": {"bush": "Busch"}}}})",
            "Busch"},
        SwitchCase{"OnTheFarm", 1, MapKind::MapHome, {"lang_main_de.json"},
            R"({"files": {"lang_main_de.json": {"data": {"title": "Hof"}}}})", "Bush"}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.Name); });

} // namespace

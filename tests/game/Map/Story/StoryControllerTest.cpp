/*
 * Drives the story controller against a scripted server through island loads, story ends, clicks
 * on the story map, finished end tasks and the editor's load and save. A test queues the server's
 * replies in the order the controller will ask for them, runs frames until the returned promise
 * settles, and compares the requests sent and the player's state. Windows, map loader and, where
 * the load itself doesn't matter, the controller are replaced by recorders that are reached
 * through globals. Those globals outlive a test, so the fixtures set them up and take them down
 * again.
 */
#include "game/Localization/FakeLocalizationServices.h"
#include "game/Map/InstantMapLoader.h"
#include "game/Network/Queries/Files/CacheFolder.h"
#include "game/User/Map/AnsweringMapFixture.h"
#include "game/User/Story/StoryChaptersFixture.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Map/MapLoader.h"
#include "Map/Story/StoryController.h"
#include "Map/Story/StoryWindows.h"
#include "Network/Queries/ServerObjects/Story/ServerLocationData.h"
#include "Static/FarmEditor/FarmEditorStaticData.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/StaticComponents/UserMapScriptsStatic.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryChapter.h"
#include "User/Story/UserStoryIsland.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Offers/UserStoryOfferMeta1Task.h"
#include "User/Offers/Meta4State.h"
#include "User/Offers/UserOfferChapterDecor.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Quests/UserTaskLocation.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Static/Story/Quests/EndTask.h"
#include "Static/Story/Quests/LocationQuest.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

// The fixture catalogue's story island and party map.
constexpr int STORY_ISLAND = 101;
// A second known location, used as the island before the story island or as another story that ran
// out of time.
constexpr int PARTY_MAP = 201;
constexpr int BUSH_ENTITY = 500;
constexpr int STONE_ENTITY = 501;

// Bush 500 and stone 501 on a 16 x 16 island.
const char* const IslandFile = R"({"id": 101, "width": 16, "height": 16, "quests": {}, "scripts": {},
    "entity": {"500": {"id": 500, "#id": "bush", "energy": 2}, "501": {"id": 501, "#id": "stone", "energy": 3}},
    "energy_contracts": {}})";

// Records what the controller shows and answers as a player who accepts and closes everything.
class RecordingWindows : public StoryWindows {
public:
    // Keeps a copy of what the tests compare, because the story and the drop are passed by
    // reference and may change after the window has closed.
    struct EndDialog {
        int AreaId;
        std::vector<ItemCount> Drop;
        bool ByTimeOut;
    };

    engine::Promise<void> BlockedNextIsland(const std::string& title, const std::string&) override
    {
        BlockedTitles.push_back(title);
        return engine::Promise<void>::Resolved();
    }
    // Counts every question, also a declined one, so a test can tell "asked and refused" from
    // "never asked".
    engine::Promise<bool> ConfirmComplete(UserStory&, int) override
    {
        ++Confirmations;
        return engine::Promise<bool>::Resolved(Accept);
    }
    engine::Promise<void> StoryEndDialogWindow(UserStory& story, const std::vector<ItemCount>& drop,
        const std::vector<ItemCount>&, bool byTimeOut, bool) override
    {
        EndDialogs.push_back({story.AreaId, drop, byTimeOut});
        // Runs after the dialogue is noted and before its promise exists, so whatever the hook
        // changes happens while the window is still open from the controller's view.
        if (WhileEndDialogOpen) {
            WhileEndDialogOpen();
        }
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> ChapterDecorOffer(UserOfferChapterDecor& offer) override
    {
        DecorOffers.push_back(&offer);
        return engine::Promise<void>::Resolved();
    }
    void OpenOffer(UserOffer& offer) override { OpenedOffers.push_back(&offer); }
    void StoryOfferWindow(StoryOffer offer) override
    {
        OfferWindows.push_back(offer);
        // A count of its own for the workshop, beside the list that holds every kind of offer
        // window.
        WorkshopWindows += offer == StoryOffer::Workshop ? 1 : 0;
    }
    engine::Promise<void> StoryCompleteWindow(UserStory&, UserTaskLocation&) override
    {
        // The place where a test changes the player's offers between the opening and the closing
        // of the end task's window.
        if (WhileCompleteWindowOpen) {
            WhileCompleteWindowOpen();
        }
        return engine::Promise<void>::Resolved();
    }

    // The answer to every confirmation. Tests set it to false to stop a story's end just before
    // anything is sent.
    bool Accept = true;
    // Both hooks are empty by default and are checked before the call, since calling an empty
    // function object throws.
    std::function<void()> WhileCompleteWindowOpen;
    std::function<void()> WhileEndDialogOpen;
    std::vector<const UserOfferChapterDecor*> DecorOffers;
    std::vector<std::string> BlockedTitles;
    int Confirmations = 0;
    std::vector<EndDialog> EndDialogs;
    std::vector<const UserOffer*> OpenedOffers;
    int WorkshopWindows = 0;
    std::vector<StoryOffer> OfferWindows;
};

// Notes the kind of every map it is asked to show.
class KindsMapLoader : public test::InstantMapLoader {
public:
    engine::Promise<void> Load(MapKind kind, UserMap& userMap, Progress onProgress) override
    {
        Kinds.push_back(kind);
        // Names MapLoader outright, so an override of this call in the class between is passed
        // over. The kind is noted first and counts even if the load then fails.
        return MapLoader::Load(kind, userMap, std::move(onProgress));
    }

    std::vector<MapKind> Kinds;
};

// Stands in for a whole island load where a test looks only at what comes after it.
class InstantLoadController : public StoryController {
public:
    // Sends nothing and resolves at once. The static entry points load through
    // Game::StoryController, so an instance placed there shows by its list whether, and for which
    // area, they went to an island.
    engine::Promise<void> LoadLocationData(UserStory& userStory, Progress) override
    {
        Loaded.push_back(userStory.AreaId);
        return engine::Promise<void>::Resolved();
    }

    std::vector<int> Loaded;
};

class StoryControllerTest : public test::AnsweringMapFixture {
protected:
    StoryControllerTest()
    {
        Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());
        Game::Localization = std::make_shared<GameLocalization>(_texts);
        // The record of parsed areas is static and survives the controllers. Without clearing it,
        // an area parsed by an earlier test would keep its old catalogue instead of reading the
        // new file.
        StoryController::ClearLoadedAreas();
        StoryController::Windows = Windows;
    }

    ~StoryControllerTest() override
    {
        // Puts a plain set of windows back, so no later test talks to this one's recorder.
        StoryController::Windows = std::make_shared<StoryWindows>();
        StoryController::ClearLoadedAreas();
        Game::StoryController.reset();
        Game::EditorStatic.reset();
        // The localization was built on _texts, a member that is destroyed right after this body,
        // so it is dropped first.
        Game::Localization.reset();
    }

    static UserStory& Island() { return Game::User->UserStories->GetLocationById(STORY_ISLAND); }
    // The map is found under the same id as the story, so Island() and IslandMap() are two sides
    // of one location.
    static UserMap& IslandMap() { return *(*Game::User->Maps)[STORY_ISLAND]; }

    void AnswerFile(const std::string& name, const std::string& data)
    {
        // Answers are read a line each.
        std::string line = data;
        std::replace(line.begin(), line.end(), '\n', ' ');
        // The data goes in as raw JSON, not as a quoted string, so it has to be valid JSON itself.
        // A file "a.json" with "{}" becomes {"files": {"a.json": {"data": {}}}}.
        Server.Push({200, R"({"files": {")" + name + R"(": {"data": )" + line + "}}}"});
    }

    // The replies of a whole load of the island: texts, the story's start, the file, the map rows.
    void AnswerLoad(const std::string& islandFile, const std::string& rows, bool withInit)
    {
        AnswerFile("lang_islands_en.json", R"({"area_title_101": "Sunny Isle"})");
        AnswerFile("lang_island_101_en.json", R"({"bush": "Bush"})");
        // Queued only when the load will really ask for it. One reply too many here would be taken
        // as the answer to the island file and shift all that follow.
        if (withInit) {
            AnswerWithPlayer(R"("story_data": {"101": {"s": "active"}})");
        }
        AnswerFile("island_101.json", islandFile);
        AnswerWithPlayer(R"("maps": {"101": {"map": )" + rows + "}}");
    }

    // The action of each request sent, with the file asked for by "getfiles".
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> sent;
        const std::regex action(R"re("action":"([a-z_]+)")re");
        const std::regex file(R"re("(lang_[a-z0-9_]+\.json|island_[0-9]+\.json)")re");
        for (const auto& request : Server.Requests()) {
            std::smatch found;
            // A body without a recognised action still gets an entry, "?", so positions in the
            // result match positions in the list of requests.
            std::string text = std::regex_search(request.Body, found, action) ? found[1].str() : "?";
            // Only the first matching file name is added, so a file request reads "getfiles
            // island_101.json" and a request that names no such file is the bare action, such as
            // "getmap".
            if (std::smatch name; std::regex_search(request.Body, name, file)) {
                text += " " + name[1].str();
            }
            sent.push_back(text);
        }
        return sent;
    }

    template <class T>
    std::optional<T> Settle(engine::Promise<T> promise)
    {
        // Stays empty when the promise is rejected. The reason is dropped here, unlike in the
        // overload for promises without a value.
        std::optional<T> result;
        promise.Done([&result](const T& value) { result = value; }, [](const std::exception_ptr&) {});
        RunUntil([&] { return !promise.IsPending(); });
        return result;
    }
    // A plain function wins over the template on an equal match, so promises without a value come
    // here. The result tells success from failure, and the reason is kept in Failure for the
    // test's message.
    bool Settle(engine::Promise<void> promise)
    {
        bool resolved = false;
        promise.Done([&resolved] { resolved = true; }, [this](const std::exception_ptr& error) { Failure = What(error); });
        RunUntil([&] { return !promise.IsPending(); });
        return resolved;
    }

    static std::string What(const std::exception_ptr& error)
    {
        try {
            // A null pointer must not be rethrown, which would be undefined behaviour; it is
            // reported as "no reason" instead. Rethrowing is the only standard way to read the
            // message.
            if (error) {
                std::rethrow_exception(error);
            }
        } catch (const std::exception& thrown) {
            return thrown.what();
        }
        return "no reason";
    }

    // The same object that the controller's static Windows points to, so tests read here what the
    // controller showed.
    std::shared_ptr<RecordingWindows> Windows = std::make_shared<RecordingWindows>();
    // Why the last settled load failed.
    std::string Failure;

private:
    FakeLocalizationServices _texts;
    // File requests look up the device's cached copies.
    CacheFolder _cache;
};

TEST_F(StoryControllerTest, AnIslandLoadsInFiveStepsWithItsProgressInFifths)
{
    // The story isn't started yet, so the reply to "story_init" is included.
    AnswerLoad(IslandFile, "[[1, 500, 3, 3], [2, 501, 6, 6]]", true);
    std::vector<float> progress;
    StoryController controller;

    ASSERT_TRUE(Settle(controller.LoadLocationData(Island(), [&progress](float p) { progress.push_back(p); })))
        << Failure;

    // The two text files together make up the first fifth and "story_init" the second, so the five
    // requests don't match the five steps one to one.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"getfiles lang_islands_en.json", "getfiles lang_island_101_en.json",
                          "story_init", "getfiles island_101.json", "getmap"}));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    for (float end : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) {
        // Compared with a tolerance, since fifths such as 0.6 have no exact float value. The end
        // of a step is searched for among all reports, because a step may also report values in
        // between.
        EXPECT_NE(std::find_if(progress.begin(), progress.end(), [end](float p) { return std::abs(p - end) < 1e-5f; }),
            progress.end())
            << "a step ends at " << end;
    }
    // The first report comes inside the first step: 0.05 is a quarter of its 0.2.
    EXPECT_FLOAT_EQ(progress.front(), 0.05f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);

    EXPECT_EQ(Island().StoryProgress.Status, "active");
    EXPECT_EQ(Game::Localization->Localize("area_title_101"), "Sunny Isle");
    const auto* entities = IslandMap().GetUserMapComponent<UserMapStoryEntitiesStatic>();
    ASSERT_NE(entities, nullptr);
    EXPECT_NE(entities->Entities.Get(STONE_ENTITY), nullptr);
    ASSERT_NE(IslandMap()[2], nullptr);
    // Row [2, 501, 6, 6] puts entity 501 under object id 2, which shows that the rows are matched
    // with the catalogue read just before.
    EXPECT_EQ(IslandMap()[2]->Entity->Id, STONE_ENTITY);
    EXPECT_EQ(IslandMap().CatalogFile, "catalog_101.json");
    EXPECT_FALSE(IslandMap().HasUserMapComponent<UserMapScriptsStatic>()) << "an empty scripts tree adds none";
}

struct NoInitCase {
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* Name;
    bool OfAnotherPlayer;
};

class StoryLoadWithoutInitTest : public StoryControllerTest, public testing::WithParamInterface<NoInitCase> {};

// A friend's island, or a story already started, goes from its texts straight
// to its data: no "story_init", and nothing is reported inside the second fifth.
TEST_P(StoryLoadWithoutInitTest, GoesFromTheTextsStraightToTheStaticData)
{
    UserData other("friend");
    // Has the same area id as the player's island but another owner, so only the owner can make
    // the difference. It lives on the stack until the load has settled.
    UserStory friendsIsland(STORY_ISLAND, &other);
    UserStory& story = GetParam().OfAnotherPlayer ? friendsIsland : Island();
    if (!GetParam().OfAnotherPlayer) {
        // Set by hand what a "story_init" reply would otherwise bring.
        story.StoryProgress.Status = UserStoryProgress::STATUS_ACTIVE;
    }
    AnswerLoad(IslandFile, "[[1, 500, 3, 3]]", false);
    std::vector<float> progress;
    StoryController controller;

    // A friend's map is not one of the player's maps here: only the steps before it are looked at.
    const bool loaded = Settle(controller.LoadLocationData(story, [&progress](float p) { progress.push_back(p); }));
    EXPECT_TRUE(loaded || GetParam().OfAnotherPlayer) << Failure;

    const std::vector<std::string> sent = Sent();
    // The next check reads the third entry, so a shorter list has to stop the test here.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[2], "getfiles island_101.json");
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "story_init"), 0);
    // Strictly between the fifths, with a small margin: reaching 0.2 and then jumping to 0.4 is
    // allowed, while 0.3 would mean that the skipped step reported something.
    EXPECT_EQ(std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0.2f + 1e-5f && p < 0.4f - 1e-5f; }), 0);
}

INSTANTIATE_TEST_SUITE_P(Stories, StoryLoadWithoutInitTest,
    testing::Values(NoInitCase{"OfAnotherPlayer", true}, NoInitCase{"AlreadyStarted", false}),
    [](const testing::TestParamInfo<NoInitCase>& info) { return std::string(info.param.Name); });

TEST_F(StoryControllerTest, TheCharactersScriptsKeepTheirTypeAndAnUntypedOneIsAScenario)
{
    std::string file = IslandFile;
    // The 13 characters replaced are exactly the empty "scripts" entry. Script 4 has no id inside
    // and a type that isn't a number, so it is found by its key and falls back to a scenario.
    file.replace(file.find(R"("scripts": {})"), 13, R"("scripts": {"3": {"id": 3, "type": 2}, "4": {"type": "x"}})");
    AnswerLoad(file, "[[1, 500, 3, 3]]", true);
    StoryController controller;
    ASSERT_TRUE(Settle(controller.LoadLocationData(Island()))) << Failure;

    const auto* scripts = IslandMap().GetUserMapComponent<UserMapScriptsStatic>();
    ASSERT_NE(scripts, nullptr);
    ASSERT_NE(scripts->Scripts.Get(3), nullptr);
    EXPECT_EQ(scripts->Scripts.Get(3)->Type, NPCScript::SCRIPT_TYPE_AUTO_RUN);
    ASSERT_NE(scripts->Scripts.Get(4), nullptr);
    EXPECT_EQ(scripts->Scripts.Get(4)->Type, NPCScript::SCRIPT_TYPE_SCENARIO);
}

TEST_F(StoryControllerTest, ASecondLoadReadsOnlyTheSettingsAndQuestsAgainAndSkipsTheStartedStory)
{
    AnswerLoad(IslandFile, "[[1, 500, 3, 3], [2, 501, 6, 6]]", true);
    StoryController controller;
    ASSERT_TRUE(Settle(controller.LoadLocationData(Island()))) << Failure;

    // The second file differs in everything a load could pick up: a new size, a catalogue with
    // only entity 600, and one row with a new object id. Its replies leave out "story_init",
    // because the first load made the story active.
    AnswerLoad(R"({"id": 101, "width": 30, "height": 20, "entity": {"600": {"id": 600}}})", "[[3, 500, 1, 1]]", false);
    ASSERT_TRUE(Settle(controller.LoadLocationData(Island()))) << Failure;

    const std::vector<std::string> sent = Sent();
    // The first load sent five requests; what comes after them belongs to the second.
    const std::vector<std::string> second(sent.begin() + 5, sent.end());
    EXPECT_EQ(second, (std::vector<std::string>{"getfiles lang_islands_en.json", "getfiles lang_island_101_en.json",
                          "getfiles island_101.json", "getmap"}));
    EXPECT_EQ(IslandMap().GetUserMapComponent<UserMapLocationStatic>()->MapSize, (UserMapLocationStatic::Cell{30, 20}));
    const auto& entities = IslandMap().GetUserMapComponent<UserMapStoryEntitiesStatic>()->Entities;
    // Entity 500 isn't in the second file, so finding it means that the first catalogue was kept,
    // while the size above did change.
    EXPECT_NE(entities.Get(BUSH_ENTITY), nullptr);
    EXPECT_EQ(entities.Get(600), nullptr) << "the catalogue of a parsed area stays";
    EXPECT_EQ(IslandMap().MapObjects().size(), 1u) << "the old rows went before the new ones came";
    EXPECT_NE(IslandMap()[3], nullptr);

    StoryController::ClearLoadedAreas();
    // An area counts as parsed per player, so the check names both the player and the area.
    EXPECT_FALSE(StoryController::WasParsed("me", STORY_ISLAND));
}

TEST_F(StoryControllerTest, AFailedStepStopsTheLoad)
{
    AnswerFile("lang_islands_en.json", "{}");
    AnswerFile("lang_island_101_en.json", "{}");
    AnswerWithPlayer(R"("story_data": {"101": {"s": "active"}})");
    // The island file fails, after the texts and the story's start have succeeded. No map rows are
    // queued, as the load mustn't get that far.
    Server.Push({500, "{}"});
    StoryController controller;

    EXPECT_FALSE(Settle(controller.LoadLocationData(Island())));
    EXPECT_EQ(Sent().back(), "getfiles island_101.json") << "no map rows are asked for";
    // A failed load must not mark the area as parsed, or the next try would keep a catalogue that
    // was never read.
    EXPECT_FALSE(StoryController::WasParsed(IslandMap()));
}

TEST_F(StoryControllerTest, ParsingRunsOneStepAFrameAndEndsOnTheFrameAfterTheLast)
{
    // The model is shared because parsing goes on over several frames after the call below has
    // returned.
    auto model = std::make_shared<ServerLocationData>(engine::json::FromText<ServerLocationData>(IslandFile).value());
    std::vector<float> progress;
    engine::Promise<void> parsed =
        StoryController::Load(model, IslandMap(), [&progress](float p) { progress.push_back(p); });

    EXPECT_NE(IslandMap().GetUserMapComponent<UserMapLocationStatic>(), nullptr) << "the first step runs at once";
    EXPECT_EQ(IslandMap().GetUserMapComponent<UserMapStoryEntitiesStatic>(), nullptr);
    // Of the eight steps, the first ran in the call and seven more take a frame each. The last one
    // reports 1.0, yet the promise resolves only in the ninth turn, so a full progress bar doesn't
    // mean that the load is done.
    Frames(7);
    EXPECT_TRUE(parsed.IsPending());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    Frame();
    EXPECT_TRUE(parsed.IsResolved());
    EXPECT_EQ(progress.size(), 8u);
    EXPECT_NE(IslandMap().GetUserMapComponent<UserMapStoryEntitiesStatic>(), nullptr);
    EXPECT_TRUE(StoryController::WasParsed("me", STORY_ISLAND));
}

struct EndCase {
    const char* Name;
    const char* Answer;
    // The counts expected in the end dialogue, in order. Empty means that no dialogue may open at
    // all.
    std::vector<int> DialogDrop;
};

class StoryEndTest : public StoryControllerTest, public testing::WithParamInterface<EndCase> {};

// The island is not on screen: it is loaded first, then its story ends; the
// map is cleared with or without a drop, and only a drop opens the end dialogue.
TEST_P(StoryEndTest, ATimeOutEndsTheStoryAndClearsTheIsland)
{
    auto loader = std::make_shared<InstantLoadController>();
    Game::StoryController = loader;
    // Gives the map one object to lose; without it, the check for an empty map at the end would
    // prove nothing.
    ServerUserMap rows = MapRecord(R"({"map": [[1, 150, 2, 2]]})");
    IslandMap().Update(&rows);
    ASSERT_EQ(IslandMap().MapObjects().size(), 1u);
    Server.Push({200, GetParam().Answer});

    ASSERT_TRUE(Settle(StoryController::OnTimeOut(Island(), false)));

    // The end is asked for only once the island has been loaded. The recording controller sends
    // nothing for that load, so "story_end" is the only request.
    EXPECT_EQ(loader->Loaded, std::vector<int>{STORY_ISLAND});
    EXPECT_EQ(Sent(), std::vector<std::string>{"story_end"});
    EXPECT_TRUE(IslandMap().MapObjects().empty());
    // The mark that makes a second end do nothing must not be left on once this one is over.
    EXPECT_FALSE(Island().StoryProgress.IsCompleteMark());
    if (GetParam().DialogDrop.empty()) {
        EXPECT_TRUE(Windows->EndDialogs.empty());
        return;
    }
    ASSERT_EQ(Windows->EndDialogs.size(), 1u);
    EXPECT_TRUE(Windows->EndDialogs[0].ByTimeOut);
    std::vector<int> dropped;
    for (const ItemCount& item : Windows->EndDialogs[0].Drop) {
        dropped.push_back(item.Count);
    }
    EXPECT_EQ(dropped, GetParam().DialogDrop);
}

INSTANTIATE_TEST_SUITE_P(Answers, StoryEndTest,
    testing::Values(EndCase{"WithADrop",
                        R"({"drop": [{"action": "story_end", "drop": [{"id": 1, "cnt": 100}, {"id": 3, "cnt": 20}]}]})",
                        {100, 20}},
        EndCase{"WithoutADrop", R"({})", {}}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.Name); });

// A chapter decor offer that comes with the story's end is shown; one that ran
// before the player was asked is not.
TEST_F(StoryControllerTest, TheEndOpensTheChapterDecorOfferItBroughtButNotOneThatRanBefore)
{
    // A drop is needed here, since only a drop opens the end dialogue and the second round hangs
    // its offer on that moment.
    const char* drop = R"({"drop": [{"action": "story_end", "drop": [{"id": 1, "cnt": 100}]}]})";
    Game::StoryController = std::make_shared<InstantLoadController>();
    auto decor = std::make_shared<UserOfferChapterDecor>(1455);
    // The same offer object is used in both rounds, so only the moment it appears can decide
    // whether it is shown.
    for (const bool ranBefore : {true, false}) {
        SCOPED_TRACE(ranBefore ? "the offer ran before" : "the end brings the offer");
        Game::User->Offers->All.clear();
        Windows->DecorOffers.clear();
        if (ranBefore) {
            Game::User->Offers->All.push_back(decor);
        } else {
            // Adds the offer while the dialogue is open, so it wasn't in the list when the end
            // began. The hook holds its own reference to it.
            Windows->WhileEndDialogOpen = [decor] { Game::User->Offers->All.push_back(decor); };
        }
        ServerUserMap rows = MapRecord(R"({"map": [[1, 150, 2, 2]]})");
        IslandMap().Update(&rows);
        Server.Push({200, drop});

        ASSERT_TRUE(Settle(StoryController::OnTimeOut(Island(), false)));
        EXPECT_EQ(Windows->DecorOffers,
            ranBefore ? std::vector<const UserOfferChapterDecor*>{} : std::vector<const UserOfferChapterDecor*>{decor.get()});
        EXPECT_TRUE(IslandMap().MapObjects().empty());
        Windows->WhileEndDialogOpen = nullptr;
    }
    Game::User->Offers->All.clear();
}

// While a story event runs, the island before its chapter's first cannot be
// ended by moving on or by its time: an information screen says why and the
// story stays open. Its own end task still ends it.
TEST_F(StoryControllerTest, AnIslandBeforeAChapterItsEventHoldsShowsWhyAndStaysOpen)
{
    struct Case {
        const char* Name;
        std::shared_ptr<UserOffer> Offer;
        int NextChapter;
        int CompleteType;
        // The title expected on the information screen, or null when the event doesn't hold the
        // island.
        const char* Title;
    };
    const Case cases[] = {
        {"the workshop holds chapter 2", std::make_shared<UserStoryOfferMeta1>(7), 2, StoryController::BY_NEXT_ISLAND_CLICK, "meta1_block_island_title"},
        {"the circus holds chapter 4", std::make_shared<UserStoryOfferCircus>(2), 4, StoryController::BY_TIME_OUT, "meta3_block_island_title"},
        {"the tortoise race holds chapter 5", std::make_shared<UserStoryOfferTortoise>(3), 5, StoryController::BY_NEXT_ISLAND_CLICK, "meta4_block_island_title"},
        {"the workshop does not hold chapter 4", std::make_shared<UserStoryOfferMeta1>(7), 4, StoryController::BY_NEXT_ISLAND_CLICK, nullptr},
        {"the end task is never held", std::make_shared<UserStoryOfferMeta1>(7), 2, StoryController::BY_END_TASK_COMPLETE, nullptr},
    };
    // The cases that aren't held get as far as the question whether to end. Refusing it there
    // makes them return false without a request, so the count of questions is what separates them
    // from the held ones.
    Windows->Accept = false;
    // The islands made in the loop live on the stack for one round only, so the story's real
    // island is kept here and put back afterwards.
    UserStoryIsland* own = Island().UserStoryIsland;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        UserStoryChapter chapter(item.NextChapter, nullptr);
        UserStoryIsland next(102, &chapter);
        UserStoryIsland current(STORY_ISLAND, &chapter);
        // The link lets the controller see which island, and so which chapter, comes after the
        // current one.
        current.SetNext(&next);
        Island().UserStoryIsland = &current;
        Game::User->Offers->All = {item.Offer};
        Windows->BlockedTitles.clear();
        Windows->Confirmations = 0;

        const std::optional<bool> ended = Settle(StoryController::CompleteStory(Island(), item.CompleteType, false));
        EXPECT_EQ(ended, std::optional<bool>(false));
        EXPECT_EQ(Windows->BlockedTitles, item.Title != nullptr ? std::vector<std::string>{item.Title} : std::vector<std::string>{});
        // An information screen takes the place of the question: a held case shows one title and
        // asks nothing, any other shows no title and asks once.
        EXPECT_EQ(Windows->Confirmations, item.Title != nullptr ? 0 : 1) << "a held end asks nothing more";
    }
    Island().UserStoryIsland = own;
    Game::User->Offers->All.clear();
    EXPECT_TRUE(Server.Requests().empty()) << "no story was ended";
}

TEST_F(StoryControllerTest, ATimeOutWhileTheStoryIsEndingDoesNothing)
{
    Island().StoryProgress.MarkAsComplete();

    // Already resolved when the call returns. The three frames after it would bring out a request
    // sent late.
    EXPECT_TRUE(StoryController::OnTimeOut(Island(), true).IsResolved());
    Frames(3);
    EXPECT_TRUE(Server.Requests().empty());
}

TEST_F(StoryControllerTest, TheEditorLoadsAMapFromItsTextWithTheEditorsCatalogueAndSavesItBack)
{
    Game::EditorStatic = std::make_shared<FarmEditorStaticData>();
    // The catalogue the editor must use. The text below carries entity 999 instead, so it is clear
    // which of the two was read.
    Game::EditorStatic->StoryEntities = engine::json::Value::parse(R"({"500": {"id": 500, "#id": "bush"}})");
    // There is no space between the comma and "balloon" on purpose: the old key is renamed only
    // when it directly follows a comma.
    const std::string text = R"({"id": 101, "width": 12, "height": 8, "ver": 3,"balloon":"AirShip",
        "entity": {"999": {"id": 999}}, "map": [[1, 500, 2, 3, 0], [2, 500, 5, 5, 0]]})";

    std::optional<UserMap*> loaded = Settle(StoryController().EditorLoad(text));
    ASSERT_TRUE(loaded.has_value());
    UserMap& map = **loaded;
    const auto* location = map.GetUserMapComponent<UserMapLocationStatic>();
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->BalloonModelId, "AirShip") << "the old balloon key is read as the new one";
    EXPECT_EQ(location->MapSize, (UserMapLocationStatic::Cell{12, 8}));
    EXPECT_EQ(map.GetUserMapComponent<UserMapStoryEntitiesStatic>()->Entities.Get(999), nullptr)
        << "the editor's catalogue, not the text's";
    // A copy of its own, so the comparison after the second load doesn't look at the same data
    // twice.
    const UserMap::MapRows rows = map.GetMapData();
    ASSERT_EQ(rows.size(), 2u);

    const std::string saved = StoryController::EditorSave(map);
    // Both ways of saving must give the same text.
    EXPECT_EQ(saved, StoryController::EditorFlashSave(map));
    // Otherwise the area still counts as parsed, and the second load would keep part of what the
    // first one read instead of taking it from the saved text.
    StoryController::ClearLoadedAreas();
    std::optional<UserMap*> again = Settle(StoryController().EditorLoad(saved));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ((*again)->GetMapData(), rows);
    EXPECT_EQ((*again)->GetUserMapComponent<UserMapLocationStatic>()->Version, 3);
}

TEST_F(StoryControllerTest, TheEditorRefusesATextThatIsNotALocation)
{
    // Refused text rejects the promise, which Settle turns into an empty result.
    EXPECT_FALSE(Settle(StoryController().EditorLoad("not json")).has_value());
}

TEST_F(StoryControllerTest, EveryStoryWhoseTimeRanOutIsEndedInTurn)
{
    Game::StoryController = std::make_shared<InstantLoadController>();
    for (int areaId : {STORY_ISLAND, PARTY_MAP}) {
        UserStory& story = Game::User->UserStories->GetLocationById(areaId);
        story.StoryProgress.Status = UserStoryProgress::STATUS_ACTIVE;
        // Ten seconds in the past, so both stories have run out. The empty replies bring no drop,
        // so no end dialogue comes between the two.
        story.Time.EndTime = NOW - 10;
        Server.Push({200, "{}"});
    }
    // Active like the other two but without an end time, which must not be taken for a time long
    // past.
    Game::User->UserStories->GetLocationById(2000).StoryProgress.Status = UserStoryProgress::STATUS_ACTIVE;

    ASSERT_TRUE(Settle(StoryController::AutoCompleteNotCompletedStories()));

    EXPECT_EQ(Sent(), (std::vector<std::string>{"story_end", "story_end"})) << "the open estate has no end time";
    // The bodies are checked as well, because the actions alone would look the same if one story
    // were ended twice.
    EXPECT_NE(Server.Requests()[0].Body.find(R"("id":101)"), std::string::npos);
    EXPECT_NE(Server.Requests()[1].Body.find(R"("id":201)"), std::string::npos);
}

struct PipkaCase {
    const char* Name;
    std::vector<test::StoryIslandRecord> Islands;
    // The story island's location: its status, end time and start time from now (0 for none).
    const char* Status;
    int EndIn;
    int StartIn;
    // The island before it, on PARTY_MAP: its status ("" for none) and end time from now (0 for none).
    const char* PreviousStatus;
    int PreviousEndIn;
    bool Handled;
};

class StoryPipkaTest : public StoryControllerTest, public testing::WithParamInterface<PipkaCase> {};

TEST_P(StoryPipkaTest, AClickOnTheStoryMapIsHandledWhenTheIslandCanBePlayed)
{
    const PipkaCase& c = GetParam();
    UserStories& stories = *Game::User->UserStories;
    test::UpdateStoryAreas(stories, c.Islands);
    // An empty status leaves the island before without any progress, which differs from giving it
    // a status with no end time.
    if (*c.PreviousStatus != '\0') {
        // Times are offsets in the table and become absolute here; 0 stays 0, so "no end time"
        // isn't turned into "ends now".
        test::SetStoryProgress(stories, PARTY_MAP, c.PreviousStatus, c.PreviousEndIn != 0 ? NOW + c.PreviousEndIn : 0);
    }
    Island().Time.StartTime = c.StartIn != 0 ? NOW + c.StartIn : 0;
    test::SetStoryProgress(stories, STORY_ISLAND, c.Status, c.EndIn != 0 ? NOW + c.EndIn : 0);
    UserStoryIsland& island = *Island().UserStoryIsland;
    auto loader = std::make_shared<InstantLoadController>();
    Game::StoryController = loader;
    // A handled click goes on to show the island, so there has to be a map loader for it.
    Game::MapLoader = std::make_shared<test::InstantMapLoader>();

    // The result is an optional, and an empty one isn't equal to false. A rejected click therefore
    // fails the test even where the click is expected not to be handled.
    EXPECT_EQ(Settle(StoryController::OnPipkaClick(island)), c.Handled);
    EXPECT_EQ(loader->Loaded, c.Handled ? std::vector<int>{STORY_ISLAND} : std::vector<int>{})
        << "a handled click goes to the island";
    Game::MapLoader.reset();
}

// An ended island before this one lets the click through when it is open but not when it is
// closed. An active one whose time ran out 60 seconds ago lets it through in both cases, so the
// end time counts even for a closed island.
INSTANTIATE_TEST_SUITE_P(States, StoryPipkaTest,
    testing::Values(
        PipkaCase{"Locked", {{1, 1, PARTY_MAP}, {2, 1, STORY_ISLAND}}, "", 0, 0, "", 0, false},
        PipkaCase{"CurrentFirst", {{1, 1, STORY_ISLAND}}, "", 0, 0, "", 0, true},
        PipkaCase{"CurrentAfterAPassedOne", {{1, 1, PARTY_MAP}, {1, 2, STORY_ISLAND}}, "", 0, 0,
            UserStoryProgress::STATUS_END, 0, true},
        // A closed island is coming soon, never passed, whatever its progress says.
        PipkaCase{"CurrentAfterAClosedOne", {{1, 1, PARTY_MAP, std::nullopt, true}, {1, 2, STORY_ISLAND}}, "", 0, 0,
            UserStoryProgress::STATUS_END, 0, false},
        PipkaCase{"CurrentAfterAClosedOneWhoseEndTimePassed", {{1, 1, PARTY_MAP, std::nullopt, true}, {1, 2, STORY_ISLAND}},
            "", 0, 0, UserStoryProgress::STATUS_ACTIVE, -60, true},
        PipkaCase{"CurrentAfterOneWhoseEndTimePassedButNotClosed", {{1, 1, PARTY_MAP}, {1, 2, STORY_ISLAND}}, "", 0, 0,
            UserStoryProgress::STATUS_ACTIVE, -60, true},
        PipkaCase{"CurrentBeforeItsStart", {{1, 1, STORY_ISLAND}}, "", 0, 60, "", 0, false},
        PipkaCase{"EndTimerRunning", {{1, 1, STORY_ISLAND}}, UserStoryProgress::STATUS_ACTIVE, 60, 0, "", 0, true}),
    [](const testing::TestParamInfo<PipkaCase>& info) { return std::string(info.param.Name); });

// The workshop event waiting for its tutorial or a reward keeps the player on
// the story map; its window opens only for the reward.
TEST_F(StoryControllerTest, AWaitingWorkshopTakesThePinClickAndOpensItsWindowForAReward)
{
    struct Case {
        const char* Name;
        int Step;
        const char* Status;
        bool Opened;
        bool Loaded;
    };
    // Step 0 alone keeps the player on the map without a window. From step 1 on the task's status
    // decides: "active" opens the window, "wait" lets the player go to the island.
    const std::vector<Case> cases = {
        {"a reward waits", 1, "active", true, false},
        {"its tutorial waits", 0, "wait", false, false},
        {"nothing waits", 1, "wait", false, true},
    };
    Game::User->Settings = std::make_shared<UserSettings>();
    test::UpdateStoryAreas(*Game::User->UserStories, {{1, 1, STORY_ISLAND}});
    UserStoryIsland& island = *Island().UserStoryIsland;
    Game::MapLoader = std::make_shared<test::InstantMapLoader>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto loader = std::make_shared<InstantLoadController>();
        Game::StoryController = loader;
        Windows->WorkshopWindows = 0;
        Game::User->Settings->SetMeta1TutorStep(c.Step);
        auto workshop = std::make_shared<UserStoryOfferMeta1>(7);
        workshop->Type = "master";
        auto task = std::make_shared<UserStoryOfferMeta1Task>(1, *workshop);
        // A different island from the one clicked, so the event holds the player back although its
        // task doesn't concern that island.
        task->IslandId = STORY_ISLAND + 1;
        task->Status = c.Status;
        workshop->Tasks.push_back(task);
        Game::User->Offers->All = {workshop};

        // The click counts as handled in all three cases, also when the player stays on the map.
        // Only the windows and the loaded areas tell the cases apart.
        EXPECT_TRUE(Settle(StoryController::OnPipkaClick(island)));
        EXPECT_EQ(Windows->WorkshopWindows, c.Opened ? 1 : 0);
        EXPECT_EQ(loader->Loaded, c.Loaded ? std::vector<int>{STORY_ISLAND} : std::vector<int>{});
    }
    Game::User->Offers->All.clear();
    Game::MapLoader.reset();
}

// The other story events take the pin's click in the same way while their
// tutorial waits; the sport camp opens its window for its intro.
struct PinOfferCase {
    const char* Name;
    // Makes the offer only when the test runs, because the table is built before the player
    // exists. It gets the settings, since an event's stage is stored there and has to be written
    // before the click.
    std::function<std::shared_ptr<UserOffer>(UserSettings&)> Make;
    // Nothing here means that no window may open; whether the player then leaves the map is a
    // separate question, answered by Loaded.
    std::optional<StoryWindows::StoryOffer> Window;
    bool Loaded;
};

class StoryPinOfferTest : public StoryControllerTest, public testing::WithParamInterface<PinOfferCase> {};

TEST_P(StoryPinOfferTest, AStoryEventWaitingForItsTutorialKeepsThePlayerOnTheMap)
{
    const PinOfferCase& c = GetParam();
    Game::User->Settings = std::make_shared<UserSettings>();
    test::UpdateStoryAreas(*Game::User->UserStories, {{1, 1, STORY_ISLAND}});
    Game::MapLoader = std::make_shared<test::InstantMapLoader>();
    auto loader = std::make_shared<InstantLoadController>();
    Game::StoryController = loader;
    Game::User->Offers->All = {c.Make(*Game::User->Settings)};

    EXPECT_TRUE(Settle(StoryController::OnPipkaClick(*Island().UserStoryIsland)));
    EXPECT_EQ(Windows->OfferWindows,
        c.Window ? std::vector<StoryWindows::StoryOffer>{*c.Window} : std::vector<StoryWindows::StoryOffer>{});
    EXPECT_EQ(loader->Loaded, c.Loaded ? std::vector<int>{STORY_ISLAND} : std::vector<int>{});
    Game::User->Offers->All.clear();
    Game::MapLoader.reset();
}

// Staying on the map and opening a window are independent: a waiting zoo, film or tiger tutorial
// stays without a window, the sport camp's intro stays with one, and the circus lets the player go
// on.
INSTANTIATE_TEST_SUITE_P(Events, StoryPinOfferTest,
    testing::Values(
        PinOfferCase{"ZooTutorialWaits", [](UserSettings&) { return std::make_shared<UserStoryOfferMeta2>(1); },
            std::nullopt, false},
        PinOfferCase{"ZooTutorialSeen",
            [](UserSettings& settings) {
                settings.SetZooTutorStep(1);
                return std::make_shared<UserStoryOfferMeta2>(1);
            },
            std::nullopt, true},
        PinOfferCase{"CircusTutorialWaitsInItsWindow", [](UserSettings&) { return std::make_shared<UserStoryOfferCircus>(2); },
            std::nullopt, true},
        PinOfferCase{"SportCampBeforeItsOpening", [](UserSettings&) { return std::make_shared<UserStoryOfferTortoise>(3); },
            std::nullopt, false},
        PinOfferCase{"SportCampIntroAfterATask",
            [](UserSettings& settings) {
                // The sport camp's stage is stored as a number under its key. After the first task
                // has ended its window opens and the player stays; with Task1Active, in the next
                // case, the click goes through to the island.
                settings.Set(UserStoryOfferTortoise::STATE_KEY, static_cast<std::int64_t>(Meta4State::Task1End), true);
                return std::make_shared<UserStoryOfferTortoise>(3);
            },
            StoryWindows::StoryOffer::SportCamp, false},
        PinOfferCase{"SportCampTaskRunning",
            [](UserSettings& settings) {
                settings.Set(UserStoryOfferTortoise::STATE_KEY, static_cast<std::int64_t>(Meta4State::Task1Active), true);
                return std::make_shared<UserStoryOfferTortoise>(3);
            },
            std::nullopt, true},
        PinOfferCase{"FilmTutorialWaits", [](UserSettings&) { return std::make_shared<UserStoryOfferMeta5>(4); },
            std::nullopt, false},
        // Its tutorial's step counts even before its building (and so its tutorial) exists.
        PinOfferCase{"TigerTutorialWaits", [](UserSettings&) { return std::make_shared<UserStoryOfferMeta6>(5); },
            std::nullopt, false},
        PinOfferCase{"TigerTutorialSeen",
            [](UserSettings& settings) {
                settings.SetMeta6TutorStep(2);
                return std::make_shared<UserStoryOfferMeta6>(5);
            },
            std::nullopt, true}),
    [](const testing::TestParamInfo<PinOfferCase>& info) { return std::string(info.param.Name); });

// The defaults describe an end task that asks for nothing, in a story with 100 seconds left, so
// each case below sets only what makes it different.
struct EndTaskCase {
    const char* Name = "";
    std::string Data;
    int SecondsLeft = 100;
    int Time = 0;
    bool NeedOpenOffer = false;
    // Whether the offer belongs to the story is separate from whether the task asks to open one,
    // so the table can ask for an offer that isn't there.
    bool StoryHasOffer = false;
    int SpeedupHouse = 0;
    bool AnimalStory = false;
    bool MetaIsland = false;
    // The meta offer takes the island only while the end task's window is open.
    bool MetaIslandWhileWindowOpen = false;
    bool Accept = true;
    // Expected:
    std::vector<MapKind> Went;
    bool Ended = false;
    bool CloseByTime = false;
    bool OfferOpened = false;
};

// Starts from the defaults and lets the case change what it needs, which keeps the long struct out
// of every row.
EndTaskCase Named(const char* name, const std::function<void(EndTaskCase&)>& set)
{
    EndTaskCase c;
    c.Name = name;
    set(c);
    return c;
}

class StoryEndTaskTest : public StoryControllerTest, public testing::WithParamInterface<EndTaskCase> {
protected:
    StoryEndTaskTest()
    {
        Game::StoryController = std::make_shared<InstantLoadController>();
        // The recording loader is a member and already exists when this body runs. The base
        // fixture resets the controller but not the map loader, so the destructor below does that.
        Game::MapLoader = Loader;
    }
    ~StoryEndTaskTest() override { Game::MapLoader.reset(); }

    std::shared_ptr<KindsMapLoader> Loader = std::make_shared<KindsMapLoader>();
};

// After the end task's window closes: the zoo for an animal named in the
// task's data, the farm for a speed-up house or a meta island, an ending now
// for a timer or an offer to open, else only the mark to close by time.
TEST_P(StoryEndTaskTest, TheClosedWindowLeadsToTheNextStep)
{
    const EndTaskCase& c = GetParam();
    UserStory& story = Island();
    story.StoryProgress.Status = UserStoryProgress::STATUS_ACTIVE;
    story.Time.EndTime = NOW + c.SecondsLeft;
    story.Time.Type = c.AnimalStory ? UserStoryTime::ANIMAL_TYPE : "";
    // A local island stands in for the story's own, so the speed-up house can be set freely. The
    // story outlives it, which is why the pointer is cleared at the end of the test.
    UserStoryIsland island(1, nullptr);
    island.AreaId = STORY_ISLAND;
    island.UserStory = &story;
    if (c.SpeedupHouse != 0) {
        island.SpeedupHouseId = c.SpeedupHouse;
    }
    story.UserStoryIsland = &island;
    auto offer = std::make_shared<UserStoryOfferMeta1>(7);
    offer->Type = "master";
    // Makes the island a meta island by adding a task for it to the offer. It runs either before
    // the call or from the window's hook, so the same change can be tried at both moments.
    const auto takeIsland = [&offer] {
        auto task = std::make_shared<UserStoryOfferMeta1Task>(0, *offer);
        task->IslandId = STORY_ISLAND;
        offer->Tasks.push_back(task);
        Game::User->Offers->All.push_back(offer);
    };
    if (c.MetaIsland) {
        takeIsland();
    }
    if (c.MetaIslandWhileWindowOpen) {
        Windows->WhileCompleteWindowOpen = takeIsland;
    }
    if (c.StoryHasOffer) {
        story.Time.SubType = offer->Type;
        // The offer may already be in the list when the island was taken above, and must not be
        // listed twice.
        if (std::find(Game::User->Offers->All.begin(), Game::User->Offers->All.end(), offer) == Game::User->Offers->All.end()) {
            Game::User->Offers->All.push_back(offer);
        }
    }
    Windows->Accept = c.Accept;
    auto endTask = std::make_shared<EndTask>();
    // Parameters are text: the first holds the seconds of the timer, the second either
    // "open_offer" or the data. A case that opens an offer can therefore carry no data of its own.
    endTask->SetParam(0, std::to_string(c.Time));
    endTask->SetParam(1, c.NeedOpenOffer ? std::string("open_offer") : c.Data);
    UserQuestsLocation quests(nullptr, nullptr);
    UserQuestLocation quest(std::make_shared<LocationQuest>(), quests);
    UserTaskLocation task(endTask, quest);
    // Answers the one "story_end" that may come; cases that don't end the story leave it unread.
    Server.Push({200, "{}"});

    StoryController().OnEndTaskComplete(story, task);
    // The window, the trip to the next map and the end follow one another through promises, so a
    // few frames are run before looking.
    Frames(5);

    EXPECT_EQ(Loader->Kinds, c.Went);
    const std::vector<std::string> sent = Sent();
    // Exactly one request counts as ended, so ending the story twice fails the test as well.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "story_end") == 1, c.Ended);
    EXPECT_EQ(story.Time.NeedCloseByTime, c.CloseByTime);
    EXPECT_EQ(Windows->OpenedOffers, c.OfferOpened ? std::vector<const UserOffer*>{offer.get()} : std::vector<const UserOffer*>{});
    story.UserStoryIsland = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Choices, StoryEndTaskTest,
    testing::Values(Named("AnAnimalWithTimeLeft",
                        [](EndTaskCase& c) {
                            c.Data = "zoo:12";
                            c.Went = {MapKind::MapZoo};
                            c.CloseByTime = true;
                        }),
        Named("AnAnimalWhenTheStoryEndsSoon",
            [](EndTaskCase& c) {
                c.Data = "zoo:12";
                // Four seconds are too few for a trip to the zoo, which the default of 100 allows;
                // the story is then only marked to close by time.
                c.SecondsLeft = 4;
                c.CloseByTime = true;
            }),
        Named("AnAnimalBeforeAThirdPart",
            [](EndTaskCase& c) {
                // The third part is ignored, so "zoo:12:x" leads to the zoo just as "zoo:12" does.
                c.Data = "zoo:12:x";
                c.Went = {MapKind::MapZoo};
                c.CloseByTime = true;
            }),
        Named("ASecondPartThatIsNoNumber",
            [](EndTaskCase& c) {
                c.Data = "zoo:x12";
                c.CloseByTime = true;
            }),
        Named("NoSecondPart",
            [](EndTaskCase& c) {
                c.Data = "12";
                c.CloseByTime = true;
            }),
        Named("NoData", [](EndTaskCase& c) { c.CloseByTime = true; }),
        Named("ASpeedupHouse",
            [](EndTaskCase& c) {
                c.Time = 60;
                // The timer of 60 alone would end the story now, as in the next case. With a
                // speed-up house the player goes home as well, but the story stays open until its
                // time runs out.
                c.SpeedupHouse = 3;
                c.Went = {MapKind::MapHome};
                c.CloseByTime = true;
            }),
        Named("ATimer",
            [](EndTaskCase& c) {
                c.Time = 60;
                c.Went = {MapKind::MapHome};
                c.Ended = true;
            }),
        Named("ATimerOnAnAnimalStory",
            [](EndTaskCase& c) {
                c.Time = 60;
                // The kind of story chooses where the player goes after the end: the zoo here, the
                // farm for the same timer above.
                c.AnimalStory = true;
                c.Went = {MapKind::MapZoo};
                c.Ended = true;
            }),
        Named("ATimerDeclined",
            [](EndTaskCase& c) {
                c.Time = 60;
                // The refusal stops the end and also the trip, and the story is left to close by
                // time.
                c.Accept = false;
                c.CloseByTime = true;
            }),
        Named("AnOfferToOpen",
            [](EndTaskCase& c) {
                c.NeedOpenOffer = true;
                c.StoryHasOffer = true;
                c.Went = {MapKind::MapHome};
                c.Ended = true;
                c.OfferOpened = true;
            }),
        Named("AnOfferToOpenWithoutOne",
            [](EndTaskCase& c) {
                // With no offer to open, the request is dropped and the case ends like a task
                // without data.
                c.NeedOpenOffer = true;
                c.CloseByTime = true;
            }),
        Named("AnOfferToOpenOnAnAnimalStory",
            [](EndTaskCase& c) {
                c.NeedOpenOffer = true;
                c.StoryHasOffer = true;
                // The story ends and the player lands in the zoo. The offer exists, yet
                // OfferOpened stays false: it is opened only on the way to the farm.
                c.AnimalStory = true;
                c.Went = {MapKind::MapZoo};
                c.Ended = true;
            }),
        Named("AMetaIslandBeforeEverythingElse",
            [](EndTaskCase& c) {
                // Animal data and a timer are both set, and each would win on its own. The farm
                // without an ending shows that the meta island is looked at before them.
                c.Data = "zoo:12";
                c.Time = 60;
                c.MetaIsland = true;
                c.Went = {MapKind::MapHome};
                c.CloseByTime = true;
            }),
        Named("AMetaIslandTakenWhileTheWindowIsOpen",
            [](EndTaskCase& c) {
                c.Data = "zoo:12";
                // The offer takes the island only after the window has opened, so the check has to
                // be made once it closes. An answer remembered from before would send the player
                // to the zoo.
                c.MetaIslandWhileWindowOpen = true;
                c.Went = {MapKind::MapHome};
                c.CloseByTime = true;
            })),
    [](const testing::TestParamInfo<EndTaskCase>& info) { return std::string(info.param.Name); });

TEST(StoryControllerBalloonKey, OnlyTheKeyAfterACommaIsRenamed)
{
    // The match is on the text, not on parsed JSON. The key stays as it is when it comes first
    // after a brace or when a space follows the comma; every match in a text is renamed, as the
    // array shows.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"id":1,"balloon":"A"})", R"({"id":1,"balloon_model_id":"A"})"},
        {R"({"balloon":"A","id":1})", R"({"balloon":"A","id":1})"},
        {R"([{"a":1,"balloon":2},{"b":1,"balloon":3}])", R"([{"a":1,"balloon_model_id":2},{"b":1,"balloon_model_id":3}])"},
        {R"({"id":1, "balloon":"A"})", R"({"id":1, "balloon":"A"})"},
    };
    // Takes a copy of each pair, since the text is changed in place and the table is constant.
    for (auto [text, expected] : cases) {
        StoryController::DeleteOldBalloonValue(text);
        EXPECT_EQ(text, expected);
    }
}

} // namespace

// The island's claimable quests end through its quest component, which records each for the server.
TEST_F(StoryControllerTest, TheStoryWindowsEndEveryClaimableQuestOfTheIslandAndMergeTheirRewards)
{
    // The map may or may not have a quest component at this point, so one is added only if it is
    // absent.
    auto* component = IslandMap().GetUserMapComponent<UserMapQuestComponent>();
    if (component == nullptr) {
        component = &IslandMap().AddMapComponent<UserMapQuestComponent>();
    }
    // All three quests wait for nine of item 4, which the player isn't given, so none of them can
    // finish by itself.
    component->Init(std::make_shared<LocationQuests>(nullptr, engine::json::Value::parse(R"({
        "1": {"id": 1, "rwrd": [{"i": 1, "cnt": 5}], "tasks": [{"type": "need_it", "id": 11, "it": [{"i": 4, "cnt": 9}]}]},
        "2": {"id": 2, "rwrd": [{"i": 1, "cnt": 7}, {"i": 3, "cnt": 2}],
            "tasks": [{"type": "need_it", "id": 21, "it": [{"i": 4, "cnt": 9}]}]},
        "3": {"id": 3, "rwrd": [{"i": 1, "cnt": 100}], "tasks": [{"type": "need_it", "id": 31, "it": [{"i": 4, "cnt": 9}]}]}})")));
    ASSERT_NE(component->UserQuests, nullptr);
    // Sets the quests going before the tasks of 1 and 2 are looked up.
    component->UserQuests->TryRunNext();
    // The server reports the tasks of 1 and 2 done while they still wait for the items.
    for (int id : {1, 2}) {
        for (const auto& task : (*component->UserQuests)[id]->AllTasks) {
            task->SetRemovedFromServer();
        }
    }
    // Marking the tasks as done records nothing yet, so the two ids checked at the end come from
    // the call below.
    ASSERT_TRUE(component->CompletedQuests.empty());
    // Equal items are added up: 5 from quest 1 and 7 from quest 2 make 12 of item 1, and the 2 of
    // item 3 stay as they are. The 100 of quest 3 must not appear.
    EXPECT_EQ(StoryWindows().TryEndAllQuests(Island()), (std::vector<ItemCount>{{1, 12}, {3, 2}}));
    EXPECT_EQ(component->CompletedQuests, (std::vector<int>{1, 2})) << "3 is not done";
}

/*
 * Checks how answer lines become BaseApiResponse records and what follows from them: session key,
 * game clock, drop lists, analytics events and the Success event. An operation's ReadResponse
 * turns a line into a record, AcceptResponse takes the record in, and OnResponseEnd raises Success
 * with the collected list. OnParsed and the event handler change global state, which
 * EnvelopeFixture and ServerEventsTest clear after each test.
 */
#include "game/Network/Queries/EnvelopeFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/Operations/Api/Cheat/CheatLevelUpOperation.h"
#include "Network/Queries/Operations/OperationException.h"
#include "Network/Queries/Operations/ServerEventsHandler.h"
#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Items/Item.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::json::Value;

// The cast is unchecked and relies on CheatLevelUpOperation producing BaseApiResponse records. The
// returned pointer keeps the record alive after the local operation is gone, and errors from the
// reader pass through to the caller.
std::shared_ptr<BaseApiResponse> Read(const std::string& line)
{
    CheatLevelUpOperation operation;
    return std::static_pointer_cast<BaseApiResponse>(operation.ReadResponse(line));
}

struct FlagCase {
    const char* Json;
    // nullopt stands for a key that is absent, which is kept apart from a flag that was read as
    // false.
    std::optional<bool> Tester;
};

class BaseApiResponseFlagTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(BaseApiResponseFlagTest, FlagsAreTrueOnlyForOneWrittenAsNumberOrText)
{
    auto response = Read(GetParam().Json);

    EXPECT_EQ(response->Tester, GetParam().Tester) << GetParam().Json;
}

// Only 1 and "1" count as set. A JSON true and the text "true" are both read as false, so a change
// to ordinary boolean reading would break the first and sixth rows.
INSTANTIATE_TEST_SUITE_P(Values, BaseApiResponseFlagTest,
    ::testing::Values(FlagCase{R"({"tester":true})", false}, FlagCase{R"({"tester":1})", true},
        FlagCase{R"({"tester":"1"})", true}, FlagCase{R"({"tester":0})", false}, FlagCase{R"({"tester":"0"})", false},
        FlagCase{R"({"tester":"true"})", false}, FlagCase{R"({})", std::nullopt}));

// The JSON true for energy_logger gives false here too, while "1" and 1 give true.
TEST(BaseApiResponseTest, OtherFlagsUseTheSameReading)
{
    auto response = Read(R"({"debug_console":"1","energy_logger":true,"gdpr":1})");

    EXPECT_EQ(response->DebugConsole, true);
    EXPECT_EQ(response->EnergyLogger, false);
    EXPECT_EQ(response->GDPR, true);
}

TEST(BaseApiResponseTest, ReadsTheSectionsOfAnAnswer)
{
    // Many sections are read from one line so that a mix-up between similar keys shows: payment,
    // payment_entity, payment_entities and payment_pos differ in shape or in value.
    auto response = Read(R"({"error":"","warn":"w","fv":"1.2.0","tm":1700000005,"ssk":4,)"
                         R"("users":{"u42":{"info":{"uid":"u42"}}},"global":{"lttrjp":{"uid":"w"}},)"
                         R"("drop":[{"action":"harvest","drop":[{"id":3,"cnt":2}]}],"drop_sawmill":[{"id":9,"cnt":1}],)"
                         R"("responses":[{"error":"inner"},{"windows":["a","b"]}],"show_adv":{"id":1},)"
                         R"("windows_pause":["idle"],"support":{"url":"https://help","pause_new_answers":30},)"
                         R"("message":"m","message_key":"k","forcechangeuid":{"uid":"n","auth_key":"nk"},)"
                         R"("payment":[{"id":1,"cnt":100}],"payment_entity":[5],"payment_entities":{"5":2},)"
                         R"("payment_pos":[11]})");

    EXPECT_EQ(response->Warning, "w");
    EXPECT_EQ(response->Version, "1.2.0");
    EXPECT_EQ(response->TimeStamp, 1'700'000'005);
    EXPECT_EQ(response->Ssk, 4);
    // ASSERT ends the test here, so the next line never dereferences a null pointer.
    ASSERT_NE(response->Users, nullptr);
    EXPECT_TRUE(response->Users->contains("u42"));
    ASSERT_NE(response->Global, nullptr);
    ASSERT_TRUE(response->Global->Jeckpot);
    EXPECT_EQ(response->Global->Jeckpot->Uid, "w");
    ASSERT_TRUE(response->Responses);
    ASSERT_EQ(response->Responses->size(), 2U);
    // Entries of responses are read with the same keys as the outer answer, such as error and
    // windows.
    EXPECT_EQ((*response->Responses)[0].Error, "inner");
    EXPECT_EQ((*response->Responses)[1].Windows, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(response->DropSawmil->front().ItemId, 9);
    // This section is kept as a plain JSON tree rather than read into a typed record.
    EXPECT_EQ(response->ServerAdvert, Value::parse(R"({"id":1})"));
    EXPECT_EQ(response->WindowsOnIdle, (std::vector<std::string>{"idle"}));
    EXPECT_EQ(response->Support->CheckDelay, 30);
    EXPECT_EQ(response->Message, "m");
    EXPECT_EQ(response->MessageKey, "k");
    EXPECT_EQ(response->ForceChangeUid->auth_key, "nk");
    EXPECT_EQ(response->Payment->front().Count, 100);
    EXPECT_EQ(response->PaymentEntity, (std::vector<std::int32_t>{5}));
    // JSON object keys are text, so "5" has to be converted to the integer 5 for this lookup.
    EXPECT_EQ(response->PaymentEntityCount->at(5), 2);
    EXPECT_EQ(response->PaymentPositions, (std::vector<std::int32_t>{11}));
}

TEST(BaseApiResponseTest, AbsentSectionsStayAbsentAndAreNotWritten)
{
    // An explicit null is treated like a missing key: Users stays null and is not written back
    // either.
    auto response = Read(R"({"users":null})");

    EXPECT_EQ(response->Users, nullptr);
    EXPECT_EQ(response->Global, nullptr);
    EXPECT_FALSE(response->Drop);
    EXPECT_FALSE(response->Responses);
    EXPECT_EQ(engine::json::ToJson(*response), Value::object());
}

TEST(BaseApiResponseTest, AWrittenAnswerReadsBackTheSame)
{
    const std::string line = R"({"error":"e","ssk":3,"users":{"u1":{"info":{"uid":"u1"}}},"windows":["x"],"gdpr":1})";

    auto written = engine::json::ToJson(*Read(line));

    EXPECT_EQ(written["error"], "e");
    EXPECT_EQ(written["users"]["u1"]["info"]["uid"], "u1");
    // The flag is written as the number 1. Written as true, it would be read back as false and the
    // round trip below would fail.
    EXPECT_EQ(written["gdpr"], 1);
    // The second pass starts from the first pass's output, so it compares two written forms and
    // does not depend on the spacing or key order of the original line.
    EXPECT_EQ(engine::json::ToJson(*Read(written.dump())), written);
}

TEST(BaseApiResponseTest, ALineThatIsNoAnswerThrowsTheReadersMessage)
{
    // Three ways to fail: text that is cut off, valid JSON that is an array, and valid JSON that
    // is null. Only an object makes an answer.
    EXPECT_THROW(Read("{\"error\":"), std::runtime_error);
    EXPECT_THROW(Read("[1,2]"), std::runtime_error);
    EXPECT_THROW(Read("null"), std::runtime_error);
}

TEST(BaseApiResponseTest, AMemberOfTheWrongTypeKeepsItsDefaultAndTheRestIsRead)
{
    // Must exist before the line is read, or the warnings raised during reading would not be
    // recorded.
    LogRecord log;
    auto response = Read(R"({"windows":5,"message":"kept","forcechangeuid":{"auth_key":77}})");

    EXPECT_FALSE(response->Windows);
    EXPECT_EQ(response->Message, "kept");
    std::vector<std::string> warnings;
    for (const auto& text : log.Texts(engine::LogLevel::Warning)) {
        // Keeps only messages with this tag, so that warnings from elsewhere do not disturb the
        // count of two.
        if (text.starts_with("[QueryManager] ")) {
            warnings.push_back(text);
        }
    }
    ASSERT_EQ(warnings.size(), 2U);
    // The order follows the expected list: first the windows member given as 5, then the auth_key
    // given as 77 inside forcechangeuid.
    EXPECT_NE(warnings[0].find("windows"), std::string::npos);
    EXPECT_EQ(warnings[1].find("77"), std::string::npos) << "a credential value is never logged: " << warnings[1];
}

TEST(BaseApiResponseTest, AnErrorAnswerHoldsOnlyTheError)
{
    CheatLevelUpOperation operation;

    auto response = std::static_pointer_cast<BaseApiResponse>(operation.ErrorResponse("boom"));

    EXPECT_EQ(response->Error, "boom");
    // Comparing the written form shows that no other member was given a value.
    EXPECT_EQ(engine::json::ToJson(*response), Value::parse(R"({"error":"boom"})"));
}

using BaseResponseParsedTest = EnvelopeFixture;

TEST_F(BaseResponseParsedTest, OnlyANewSessionKeyIsStored)
{
    // Starts from a value that neither answer contains, so both an unwanted write and a missing
    // one are visible.
    Game::SessionKey = 5;

    Read(R"({"ssk":9})")->OnParsed("", 0.0f);
    EXPECT_EQ(Game::SessionKey, 5);

    // With both keys present, fstssk decides: 11 is stored and the 9 under ssk is not.
    Read(R"({"ssk":9,"fstssk":11})")->OnParsed("", 0.25f);
    EXPECT_EQ(Game::SessionKey, 11);
}

// The device clock stands still at NOW, so a change in GameTime::Now() can come only from tm. A tm
// of 0 leaves it alone, and 1700000100 moves it forward by 100. The second argument of OnParsed is
// kept as ParseTime.
TEST_F(BaseResponseParsedTest, TheServerTimeCorrectsTheGameClockUnlessItIsZero)
{
    auto response = Read(R"({"tm":0})");
    response->OnParsed("", 0.5f);
    GameTime::SetDirty();
    EXPECT_EQ(GameTime::Now(), NOW);
    EXPECT_EQ(response->ParseTime, 0.5f);

    Read(R"({"tm":1700000100})")->OnParsed("", 0.0f);
    GameTime::SetDirty();
    EXPECT_EQ(GameTime::Now(), NOW + 100);
}

TEST(BaseApiResponseDropTest, SelectorsPickItemsByDropAndItemInOrder)
{
    // Five groups with item ids 1 to 5, so each result below shows which groups and items were
    // picked. Item 2 has count 0, item 4 has count -1, and the "Harvest" group holds an entity but
    // no items.
    auto response = Read(R"({"drop":[)"
                         R"({"action":"harvest","drop":[{"id":1,"cnt":2},{"id":2,"cnt":0}]},)"
                         R"({"action":"shown","show":true,"drop":[{"id":3,"cnt":1}]},)"
                         R"({"action":"shownAdded","show":true,"add":true,"drop":[{"id":4,"cnt":-1}]},)"
                         R"({"action":"Harvest","entity":[{"ent_id":7,"cnt":1}]},)"
                         R"({"action":"harvest","drop":[{"id":5,"cnt":3}]}]})");
    // value() throws on an empty optional, so a selector that gives no list at all cannot pass for
    // one that gives an empty list.
    auto ids = [](const std::optional<std::vector<ItemCount>>& items) {
        std::vector<int> result;
        for (const auto& item : items.value()) {
            result.push_back(item.ItemId);
        }
        return result;
    };

    EXPECT_EQ(ids(response->GetDrop()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ids(response->GetDropByAction("harvest")), (std::vector<int>{1, 2, 5}));
    // Actions are matched by exact case: the lower-case harvest items stay out, and the matching
    // group has no items, which gives an empty list rather than none.
    EXPECT_EQ(ids(response->GetDropByAction("Harvest")), std::vector<int>{});
    // Item 2 with count 0 and item 4 with count -1 are missing; item 3 stays although its group is
    // marked show.
    EXPECT_EQ(ids(response->GetAddedDrop()), (std::vector<int>{1, 3, 5}));
    // Only groups marked show are taken. Passing true also leaves out item 4, whose group has add
    // set and whose count is negative.
    EXPECT_EQ(ids(response->GetOnlyShowDrop(false)), (std::vector<int>{3, 4}));
    EXPECT_EQ(ids(response->GetOnlyShowDrop(true)), (std::vector<int>{3}));
}

// No drop section gives an empty optional, which callers can tell from a drop that merely held
// nothing suitable.
TEST(BaseApiResponseDropTest, WithoutDropEverySelectorGivesNone)
{
    auto response = Read("{}");

    EXPECT_FALSE(response->GetDrop());
    EXPECT_FALSE(response->GetDropByAction("harvest"));
    EXPECT_FALSE(response->GetAddedDrop());
    EXPECT_FALSE(response->GetOnlyShowDrop(true));
}

using BaseApiResponseEntityDropTest = test::CatalogueFixture;

TEST_F(BaseApiResponseEntityDropTest, DroppedEntitiesComeAsTheyAreAndAsItemsForTheItemViews)
{
    // Entity ids are turned into items through the static data, so it has to be loaded before
    // GetEntitiesByItems is called.
    Game::Static->LoadWithCrc(*test::SamplePart());
    auto response = Read(R"({"drop":[)"
                         R"({"action":"harvest","drop":[{"id":1,"cnt":2}]},)"
                         R"({"action":"box","entity":[{"ent_id":300,"cnt":2},{"ent_id":999,"cnt":1}]},)"
                         R"({"action":"gift","entity":[{"ent_id":310,"cnt":1}]}]})");

    // The raw list needs no known entity, so 999 stays in it, in the order of the groups. The
    // harvest group adds nothing because it has no entity list.
    EXPECT_EQ(response->GetDropEntities(),
        (std::vector<EntityCount>{EntityCount(300, 2), EntityCount(999, 1), EntityCount(310, 1)}));
    const auto items = response->GetEntitiesByItems();
    ASSERT_TRUE(items.has_value());
    std::vector<std::string> shown;
    for (const auto& item : *items) {
        shown.push_back(item.GetItem()->ModelId + " x" + std::to_string(item.Count));
    }
    // Entity 300 becomes Mill with its count 2, and 310 becomes ChickenCorral with count 1.
    EXPECT_EQ(shown, (std::vector<std::string>{"Mill x2", "ChickenCorral x1"})) << "an unknown entity shows nothing";

    const auto none = Read("{}");
    EXPECT_FALSE(none->GetDropEntities());
    EXPECT_FALSE(none->GetEntitiesByItems());
    // A drop without entities gives an empty list, while the answer without drop above gives none.
    EXPECT_EQ(Read(R"({"drop":[{"action":"harvest","drop":[{"id":1,"cnt":2}]}]})")->GetDropEntities(),
        std::vector<EntityCount>{});
}

// Records what the static handler receives. The handler captures this fixture, so the destructor
// must clear it before the object is gone.
class ServerEventsTest : public ::testing::Test {
protected:
    ServerEventsTest()
    {
        ServerEventsHandler::HandleServerEvents = [this](const ServerEventsHandler::Events& events) {
            // Events arrive by reference, so a JSON copy is stored that stays valid after the
            // call.
            Handed.push_back(engine::json::ToJson(events));
        };
    }
    ~ServerEventsTest() override { ServerEventsHandler::HandleServerEvents = nullptr; }

    void Answer(const std::string& line)
    {
        // Each line gets an operation of its own, so no record from an earlier answer is carried
        // over.
        CheatLevelUpOperation operation;
        operation.AcceptResponse(operation.ReadResponse(line));
    }

    std::vector<Value> Handed;
};

TEST_F(ServerEventsTest, OwnEventsThenEachInnerAnswersNonEmptyEventsReachTheAnalytics)
{
    Answer(R"({"events":{"af":{"e":1}},"responses":[{"events":{}},{"events":{"fb":[2]}},{}]})");

    // Of the outer answer and three inner ones, only two have events to hand over: {"events":{}}
    // and {} cause no call. The outer map comes first.
    ASSERT_EQ(Handed.size(), 2U);
    EXPECT_EQ(Handed[0], Value::parse(R"({"af":{"e":1}})"));
    EXPECT_EQ(Handed[1], Value::parse(R"({"fb":[2]})"));
}

TEST_F(ServerEventsTest, EmptyOrAbsentEventsCallNoAnalytics)
{
    Answer(R"({"events":{}})");
    Answer(R"({})");

    EXPECT_TRUE(Handed.empty());
}

TEST_F(ServerEventsTest, OnlyTheInnerMapIsHandedOverWhenTheOuterIsEmpty)
{
    // An empty outer map does not stop the inner answers from being looked at.
    Answer(R"({"events":{},"responses":[{"events":{"af":1}}]})");

    ASSERT_EQ(Handed.size(), 1U);
    EXPECT_EQ(Handed[0], Value::parse(R"({"af":1})"));
}

TEST(OperationTest, SuccessIsRaisedOnceWithEveryRecordInOrder)
{
    CheatLevelUpOperation operation;
    std::vector<std::vector<std::string>> raised;
    operation.Success.Add([&raised](const CheatLevelUpOperation::ResponseList& records) {
        std::vector<std::string> messages;
        for (const auto& record : records) {
            // Message is optional; value_or keeps a record without one visible as an empty text.
            messages.push_back(record->Message.value_or(""));
        }
        raised.push_back(messages);
    });

    for (const char* line : {R"({"message":"1"})", R"({"message":"2"})", R"({"message":"3"})"}) {
        operation.AcceptResponse(operation.ReadResponse(line));
    }
    operation.OnResponseEnd();

    // One inner list of three proves a single raise after the last record, not one raise per
    // accepted line.
    EXPECT_EQ(raised, (std::vector<std::vector<std::string>>{{"1", "2", "3"}}));
}

TEST(OperationTest, AnAnswerWithoutRecordsRaisesSuccessWithAnEmptyList)
{
    CheatLevelUpOperation operation;
    int raised = 0;
    // A starting value that no correct call leaves behind, so 0 shows that the handler really ran
    // and saw an empty list.
    std::size_t count = 99;
    operation.Success.Add([&](const CheatLevelUpOperation::ResponseList& records) {
        ++raised;
        count = records.size();
    });

    operation.OnResponseEnd();

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(count, 0U);
}

TEST(OperationExceptionTest, NamesItsKindAndMessage)
{
    // The default text is compared letter for letter, so a change to its spelling has to be made
    // in both places.
    EXPECT_EQ(OperationException(QueryErrorType::SecondCopy).ToString(), "OperationException SecondCopy: No Discription");
    EXPECT_EQ(OperationException(QueryErrorType::Network, "down").ToString(), "OperationException Network: down");
    EXPECT_EQ(OperationException(QueryErrorType::GameLogic).ErrorType, QueryErrorType::GameLogic);
}

} // namespace

/*
 * Checks how server events, user ids, ad impressions and advertising ids travel between the game,
 * its analytics partners and the server. The tests drive MobileAnalytics or a single partner
 * directly, then read what arrived from the static fields of the StandIn classes, from the queued
 * server commands through Logs, and from the recorded log. Those static fields are shared by the
 * whole process: the fixture resets them around each test, and a test that loops over cases
 * empties them itself. FirebaseEnabled is set before the object that depends on it is built.
 */
#include "game/Platform/Mobile/MobilePlatformFixture.h"

#include "Network/Queries/BaseApiResponse.h"
#include "Platform/Mobile/Analytics/MobileAnalytics.h"
#include "Platform/Mobile/Analytics/Partners/AppsFlyerPartner.h"
#include "Platform/Mobile/Analytics/Partners/FirebaseAnalyticsPartner.h"
#include "Platform/Mobile/Analytics/Partners/ImpressionData.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Json = engine::json::Value;
using EventData = AppsFlyerServiceStandIn::EventData;

class MobileAnalyticsTest : public test::MobilePlatformFixture {
protected:
    // Turns a JSON object into the map that the handlers take, one entry for each top-level key
    // such as "af_event". The values stay raw JSON, so a case can also pass a malformed list.
    static ServerEventsHandler::Events Events(const std::string& text)
    {
        ServerEventsHandler::Events events;
        // Kept in a named variable so that the parsed value outlives the loop that walks over its
        // items.
        const Json parsed = Json::parse(text);
        for (const auto& [code, value] : parsed.items()) {
            events[code] = value;
        }
        return events;
    }
};

// One server answer with everything that should come of it. An empty list is an expectation too: a
// case routed to one partner also proves that the other one received nothing.
struct RoutingCase {
    std::string Name;
    bool FirebaseEnabled;
    std::string Events;
    // Event name and data in sending order. The data is expected as text, so "n": 2 in the JSON
    // has to arrive as "2".
    std::vector<std::pair<std::string, EventData>> AppsFlyer;
    std::vector<std::string> Firebase;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;
};

TEST_F(MobileAnalyticsTest, ServerEventsReachThePartnerTheirCodeNames)
{
    // The last three cases fix how far a failure reaches. A code without a partner logs an error
    // and the next code still runs. In the list "first", 7, "third" the 7 ends the list: "first"
    // has already been sent, "third" is dropped and one warning is logged. An object in place of
    // the list sends nothing itself, yet the fb_event after it is delivered.
    const std::vector<RoutingCase> cases{
        {"af_event without ev_data", true, R"({"af_event": [{"ev_name": "level_5"}]})", {{"level_5", {}}}, {}, {}, {}},
        {"af_event with data", true, R"({"af_event": [{"ev_name": "buy", "ev_data": {"sum": "10", "n": 2}}]})",
            {{"buy", {{"n", "2"}, {"sum", "10"}}}}, {}, {}, {}},
        {"unknown code", true, R"({"vk_event": [{"ev_name": "x"}]})", {}, {},
            {"[MobileAnalytics] Unknown ServerCode vk_event"}, {}},
        {"fb_event with Firebase on", true, R"({"fb_event": [{"ev_name": "tutorial"}]})", {}, {"tutorial"}, {}, {}},
        {"fb_event with Firebase off", false, R"({"fb_event": [{"ev_name": "tutorial"}]})", {}, {}, {},
            {"[MobileAnalytics] Not found Partner Firebase"}},
        {"partner never built", true, R"({"adjust_event": [{"ev_name": "x"}], "af_event": [{"ev_name": "after"}]})",
            {{"after", {}}}, {}, {}, {"[MobileAnalytics] Not found Partner Adjust"}},
        {"bad second element", true, R"({"af_event": [{"ev_name": "first"}, 7, {"ev_name": "third"}]})",
            {{"first", {}}}, {}, {"[AppsFlyerPartner] Error HandleServerEvent "}, {}},
        {"value that is no list", true, R"({"af_event": {"ev_name": "x"}, "fb_event": [{"ev_name": "next"}]})", {},
            {"next"}, {"[AppsFlyerPartner] Error HandleServerEvent "}, {}},
    };
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fixture resets these only between tests, so without clearing them here a case would
        // also see the events of the cases before it.
        AppsFlyerServiceStandIn::Events.clear();
        FirebaseAnalyticsStandIn::Events.clear();
        Game::User->FirebaseEnabled = c.FirebaseEnabled;
        // Local to one pass, so it holds this case's lines only; the fixture's Log would still
        // contain those of earlier cases.
        LogRecord log;
        MobileAnalytics analytics;

        analytics.HandleServerEvents(Events(c.Events));

        EXPECT_EQ(AppsFlyerServiceStandIn::Events, c.AppsFlyer);
        // Firebase is compared by event names alone, in order; the parameters are left out.
        std::vector<std::string> firebase;
        for (const auto& [name, parameters] : FirebaseAnalyticsStandIn::Events) {
            firebase.push_back(name);
        }
        EXPECT_EQ(firebase, c.Firebase);
        std::vector<std::string> warnings;
        for (const std::string& text : log.Texts(engine::LogLevel::Warning)) {
            // Whatever follows this prefix is cut off, so the table does not depend on the wording
            // of the error. All other warnings must match in full.
            warnings.push_back(text.starts_with("[AppsFlyerPartner] Error") ? "[AppsFlyerPartner] Error HandleServerEvent " : text);
        }
        EXPECT_EQ(warnings, c.Warnings);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), c.Errors);
    }
}

TEST_F(MobileAnalyticsTest, EventsOfTheAnswerAndOfEachInnerAnswerArriveThroughTheRequestLayer)
{
    MobileAnalytics analytics;
    // The static handler refers to the local analytics object. It is cleared right after HandOver,
    // because left in place it would outlive that object and reach into later tests.
    ServerEventsHandler::HandleServerEvents = [&analytics](const ServerEventsHandler::Events& events) {
        analytics.HandleServerEvents(events);
    };
    BaseApiResponse answer;
    answer.Events = Events(R"({"af_event": [{"ev_name": "outer"}]})");
    // Responses has to be given a value before the inner answers can be added through it.
    answer.Responses.emplace();
    answer.Responses->emplace_back().Events = Events(R"({"af_event": [{"ev_name": "inner"}]})");
    // An inner answer with an empty event map adds nothing: the expected list holds "outer" from
    // the answer itself, then "inner".
    answer.Responses->emplace_back().Events = ServerEventsHandler::Events{};

    ServerEventsHandler::HandOver(answer);
    ServerEventsHandler::HandleServerEvents = nullptr;

    EXPECT_EQ(AppsFlyerServiceStandIn::Events, (std::vector<std::pair<std::string, EventData>>{{"outer", {}}, {"inner", {}}}));
}

TEST_F(MobileAnalyticsTest, InitStartsThePartnersGivesThemTheUidAndSendsTheAppsFlyerIdOnce)
{
    MobileAnalytics analytics;
    analytics.Init();
    // A second object in the same process must neither start the service nor send the AppsFlyer id
    // again, so the counts below stay at one after two Init calls.
    MobileAnalytics again;
    again.Init();

    EXPECT_EQ(AppsFlyerServiceStandIn::Inits, 1) << "the service starts once per process";
    EXPECT_EQ(AppsFlyerServiceStandIn::CustomerUserId, "me");
    EXPECT_EQ(FirebaseAnalyticsStandIn::UserId, "me");
    EXPECT_TRUE(FirebaseAnalyticsStandIn::CollectionEnabled);
    EXPECT_EQ(FirebaseAnalyticsStandIn::SessionTimeoutMinutes, 30);
    const auto af = Logs("af");
    // Ends the test on a wrong count, because af[0] is read next.
    ASSERT_EQ(af.size(), 1U);
    EXPECT_EQ(af[0].value("uid", ""), AppsFlyerServiceStandIn::DEFAULT_APPSFLYER_ID);
    EXPECT_EQ(Game::User->RegisterData->AppsFlyerId(), AppsFlyerServiceStandIn::DEFAULT_APPSFLYER_ID);
    for (const std::string& line : Log.Texts(engine::LogLevel::Info)) {
        // Searching for an empty string succeeds at position 0 of every line, which would fail the
        // check without any leak. An empty key is therefore replaced by a control character that
        // log text does not normally contain.
        EXPECT_EQ(line.find(AppsFlyerServiceStandIn::DevKey.empty() ? "\x01" : AppsFlyerServiceStandIn::DevKey),
            std::string::npos) << "the developer key is never logged: " << line;
    }
}

TEST_F(MobileAnalyticsTest, APlayerWithoutUidGivesNoUserId)
{
    // Cleared before Init, since Init is what hands the uid to both partners.
    Game::User->RegisterData->Uid.reset();
    MobileAnalytics analytics;
    analytics.Init();

    EXPECT_EQ(AppsFlyerServiceStandIn::CustomerUserId, "");
    EXPECT_EQ(FirebaseAnalyticsStandIn::UserId, "");
}

TEST_F(MobileAnalyticsTest, FirebaseSwitchedOffLeavesOnlyAppsFlyerAndNeverAppliesFirebase)
{
    Game::User->FirebaseEnabled = false;
    MobileAnalytics analytics;
    analytics.Init();

    EXPECT_NE(analytics.AppsFlyer(), nullptr);
    EXPECT_EQ(analytics.Firebase(), nullptr);
    EXPECT_FALSE(FirebaseAnalyticsStandIn::CollectionEnabled);

    // Built by hand, past MobileAnalytics, which creates no Firebase partner in this state. The
    // partner has to check the switch itself: neither the user id nor the server log of the
    // impression may go out.
    FirebaseAnalyticsPartner partner;
    partner.SetUserId("me");
    partner.LogIronSourceImpressionData(ImpressionData{"unity", "rv", "rewarded_video", 0.5});
    EXPECT_EQ(FirebaseAnalyticsStandIn::UserId, "");
    EXPECT_TRUE(Logs("fb_ad_impression").empty());
}

TEST_F(MobileAnalyticsTest, ImpressionsGoToTheServerAndToFirebaseWithTheSixParameters)
{
    FirebaseAnalyticsPartner partner;
    // Revenue is missing here, and the record still has to carry a number, so "value" is expected
    // as 0.0. The absent impression after it must leave no trace, which the counts of one below
    // confirm.
    partner.LogIronSourceImpressionData(ImpressionData{"unity", "rv_1", "rewarded_video", std::nullopt});
    partner.LogIronSourceImpressionData(std::nullopt);

    const auto logs = Logs("fb_ad_impression");
    ASSERT_EQ(logs.size(), 1U);
    EXPECT_EQ(logs[0], (Json{{"ad_platform", "ironSource"}, {"ad_source", "unity"}, {"ad_unit_name", "rv_1"},
                           {"ad_format", "rewarded_video"}, {"currency", "USD"}, {"value", 0.0}}));
    ASSERT_EQ(FirebaseAnalyticsStandIn::Events.size(), 1U);
    EXPECT_EQ(FirebaseAnalyticsStandIn::Events[0].first, "ad_impression");
    EXPECT_EQ(FirebaseAnalyticsStandIn::Events[0].second.size(), 6U);
}

TEST_F(MobileAnalyticsTest, AttributionCallbacksSendTheirBehaviourLogs)
{
    // Five callbacks give three records. Conversion data and a found deep link both go out under
    // "af" and an app-open attribution under "af_att", while a failure and an empty deep link send
    // nothing.
    AppsFlyerPartner partner;
    partner.onConversionDataSuccess(R"({"af_status":"Organic"})");
    partner.onAppOpenAttribution("campaign");
    partner.onConversionDataFail("offline");
    partner.OnDeepLinkReceived({"opened", AppsFlyerServiceStandIn::DeepLink{"FOUND", "", Json{{"deep_link_value", "farm"}}}});
    partner.OnDeepLinkReceived({"nothing", std::nullopt});

    const auto af = Logs("af");
    ASSERT_EQ(af.size(), 2U);
    // Conversion data is passed on as the unparsed string it came in, whereas the deep link below
    // is sent as a JSON object. Both sit under a "data" key inside the "data" that Logs has
    // already unwrapped.
    EXPECT_EQ(af[0], (Json{{"data", R"({"af_status":"Organic"})"}, {"uid", AppsFlyerServiceStandIn::DEFAULT_APPSFLYER_ID}}));
    EXPECT_EQ(af[1], (Json{{"data", {{"deep_link_value", "farm"}}}, {"uid", AppsFlyerServiceStandIn::DEFAULT_APPSFLYER_ID}}));
    EXPECT_EQ(Logs("af_att"), (std::vector<Json>{Json{{"data", "campaign"}, {"uid", AppsFlyerServiceStandIn::DEFAULT_APPSFLYER_ID}}}));
}

TEST_F(MobileAnalyticsTest, TheAdvertisingIdIsStoredWhenTheDeviceGivesOne)
{
    AdvertisingIdStandIn::Platform = AdvertisingIdStandIn::DevicePlatform::Android;
    AdvertisingIdStandIn::AndroidId = "gaid-1";
    MobileAnalytics().Init();
    EXPECT_EQ(Game::User->RegisterData->AdvertisingId(), "gaid-1");

    AdvertisingIdStandIn::AndroidId.reset();
    // Starts with a value that the call cannot produce here, so finding nullopt afterwards proves
    // that the callback ran, and ran before Done returned.
    std::optional<std::string> answer = "unset";
    MobileAnalytics::GetAdvertisingId().Done([&answer](const std::optional<std::string>& id) { answer = id; });
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "Can't get advert id on Android").size(), 1U);

    AdvertisingIdStandIn::Platform = AdvertisingIdStandIn::DevicePlatform::Other;
    MobileAnalytics::GetAdvertisingId().Done([&answer](const std::optional<std::string>& id) { answer = id; });
    EXPECT_EQ(answer, std::nullopt);
}

TEST_F(MobileAnalyticsTest, TheIosPromptIsShownOnceAndItsAnswerRemembered)
{
    AdvertisingIdStandIn::Platform = AdvertisingIdStandIn::DevicePlatform::IOS;
    AdvertisingIdStandIn::PromptAnswer = AdvertisingIdStandIn::TrackingStatus::AUTHORIZED;
    AdvertisingIdStandIn::IdentifierAfterConsent = "idfa-1";
    // Building the object is enough to register the ad network and set the conversion value; Init
    // is not called in this test.
    MobileAnalytics analytics;
    EXPECT_TRUE(AdvertisingIdStandIn::AdNetworkRegistered);
    EXPECT_EQ(AdvertisingIdStandIn::ConversionValue, 3);
    std::vector<std::optional<std::string>> answers;
    MobileAnalytics::GetAdvertisingId().Done([&answers](const std::optional<std::string>& id) { answers.push_back(id); });
    EXPECT_EQ(AdvertisingIdStandIn::PromptsShown, 1);
    // The answer is remembered in the engine settings, not in the analytics object, so it also
    // holds for the static call made below.
    EXPECT_EQ(engine::Settings::Instance().GetInt(MobileAnalytics::IDFA_VIEW_KEY), 1);
    EXPECT_EQ(Logged(engine::LogLevel::Info, "AuthorizationStatus: AUTHORIZED").size(), 1U);

    // With the identifier emptied, the second answer is "" and not "idfa-1": the call reads the
    // identifier afresh and skips only the prompt.
    AdvertisingIdStandIn::Identifier.clear();
    MobileAnalytics::GetAdvertisingId().Done([&answers](const std::optional<std::string>& id) { answers.push_back(id); });
    EXPECT_EQ(AdvertisingIdStandIn::PromptsShown, 1) << "answered once: no second prompt";
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"idfa-1", ""}));
}

} // namespace

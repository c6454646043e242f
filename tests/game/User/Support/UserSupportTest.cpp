// The support desk: its settings from the server, when the support button is
// marked, and the poll of the desk for a new answer (once or every pause,
// answers that set and clear the mark, unreadable answers, failures that stop
// the polling, and polls dropped by Dispose).

#include "game/GameLoopFixture.h"
#include "support/FakeWeb.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Support/ServerSupport.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/Support/UserSupport.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* ANSWERS = "https://desk.test/new_answers";
// The log test searches every line for this text, so it has to be a string that no ordinary
// message contains.
constexpr const char* SECRET = "s3cret-key";

ServerSupport Section(std::optional<int> pause)
{
    ServerSupport section;
    section.Url = "https://desk.test/request";
    section.ProjectId = "farm";
    section.SecretKey = SECRET;
    section.AnswerUrl = ANSWERS;
    section.CheckDelay = pause;
    return section;
}

// Members are initialised before the constructor body, so the desk is built before Game::Create
// runs and before a user exists. The web is declared ahead of the desk because the desk takes its
// fetcher from it.
class UserSupportTest : public GameLoopFixture {
protected:
    UserSupportTest()
    {
        Game::Create();
        EventController::Create();
        EventController::AddListener(Updates());
        Game::Static = std::make_shared<StaticData>();
        Game::Static->Settings = std::make_shared<Settings>();
        Game::User = std::make_shared<UserData>("me");
        Game::User->Settings = std::make_shared<UserSettings>();
        _web.Serve(ANSWERS, R"({"result": "1"})");
    }

    ~UserSupportTest() override
    {
        // Uses the desk without a null check, so a test that drops _support must put a new one in
        // its place before it ends.
        _support->Dispose();
        EventController::RemoveListener(Updates());
        Game::User.reset();
        Game::Static.reset();
    }

    // Builds a new delegate on each call. The one added and the one removed share only their
    // owner, this fixture.
    EventController::EventDelegate<UserSupport::SupportResponseUpdate> Updates()
    {
        return {this, [this](const UserSupport::SupportResponseUpdate&) { ++_events; }};
    }

    // The cast cuts off a part frame, and the extra frame carries the time past the mark, so a
    // timer due exactly at the end has fired.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }

    test::FakeWeb _web;
    std::shared_ptr<UserSupport> _support = std::make_shared<UserSupport>(_web.Fetcher());
    int _events = 0;
};

TEST_F(UserSupportTest, EachSectionReplacesEveryTextAndSupportNeedsItsAddress)
{
    _support->Update(Section(30));
    EXPECT_TRUE(_support->IsSupportAvailable());
    EXPECT_EQ(_support->ProjectId, "farm");
    EXPECT_EQ(_support->SecretKey, SECRET);

    // Only the address is set. The project and the key from the section before must become empty,
    // and with no answer address a start sends no request.
    ServerSupport onlyUrl;
    onlyUrl.Url = "https://desk.test/other";
    _support->Update(onlyUrl);
    EXPECT_EQ(_support->SupportUrl, "https://desk.test/other");
    EXPECT_EQ(_support->ProjectId, "");
    EXPECT_EQ(_support->SecretKey, "");
    _support->StartSupportAnswerRequest();
    EXPECT_TRUE(_web.Requests().empty());

    _support->Update(ServerSupport{});
    EXPECT_FALSE(_support->IsSupportAvailable());
}

// Answer is the mark as stored; Marked is what the desk reports once the tutorial flag and the
// player's level are taken into account.
struct MarkCase {
    std::string Name;
    bool TutorShown;
    int Level;
    bool Answer;
    bool Marked;
};

TEST_F(UserSupportTest, BeforeTheTutorialAPlayerAtTheTutorLevelSeesTheMarkWithoutAnAnswer)
{
    Game::Static->Settings->SUPPORT_TUTOR_LEVEL = 5;
    // The tutor level is 5. Level 4 without an answer stays unmarked and level 5 is marked, so the
    // bound is inclusive; once the tutorial was shown, even level 9 needs an answer.
    const std::vector<MarkCase> cases = {
        {"tutorial not shown, below the level", false, 4, false, false},
        {"tutorial not shown, at the level", false, 5, false, true},
        {"tutorial not shown, an answer", false, 4, true, true},
        {"tutorial shown, at the level", true, 9, false, false},
        {"tutorial shown, an answer", true, 1, true, true},
    };
    for (const MarkCase& item : cases) {
        Game::User->Settings->SetWasSupportTutor(item.TutorShown);
        Game::User->Level = std::make_shared<GameLevel>();
        Game::User->Level->SetId(item.Level);
        _support->SetHasSupportResponse(item.Answer);
        EXPECT_EQ(_support->HasSupportResponse(), item.Marked) << item.Name;
    }
}

TEST_F(UserSupportTest, WithoutAPauseEachStartPollsExactlyOnce)
{
    // An absent pause and a pause of 0 both mean no repeat. The requests are cleared in each round
    // so that the count starts from 0; the -1 merely labels the absent pause in a failure message.
    for (std::optional<int> pause : {std::optional<int>{}, std::optional<int>{0}}) {
        _web.ClearRequests();
        _support->Update(Section(pause));
        _support->StartSupportAnswerRequest();
        Seconds(10);
        EXPECT_EQ(_web.Count(ANSWERS), 1) << pause.value_or(-1);
    }
}

TEST_F(UserSupportTest, APausePollsAgainAfterEachPauseAndASecondStartKeepsOneTimer)
{
    _support->Update(Section(2));
    _support->StartSupportAnswerRequest();
    EXPECT_EQ(_web.Count(ANSWERS), 1);
    // With a pause of 2 s, polls go out at 0, 2 and 4 s, which makes 3.
    Seconds(4.5f);
    EXPECT_EQ(_web.Count(ANSWERS), 3);

    // The new start polls at once and then after 2 and 4 s, giving 6. If the first timer kept
    // running, its polls at 6 and 8 s would raise this to 8.
    _support->StartSupportAnswerRequest();
    Seconds(4.5f);
    EXPECT_EQ(_web.Count(ANSWERS), 6);
}

TEST_F(UserSupportTest, EachAnswerSetsOrClearsTheMarkAndIsAnnounced)
{
    LogRecord log;
    _support->Update(Section(1));
    _support->StartSupportAnswerRequest();
    // No frame has run yet: the fake web answers within the start call. This first answer is the
    // text "1", the later ones are numbers, and both forms must be read.
    EXPECT_TRUE(_support->HasSupportResponse());
    EXPECT_EQ(_events, 1);

    _web.Serve(ANSWERS, R"({"result": 0})");
    Seconds(1);
    EXPECT_FALSE(_support->HasSupportResponse());
    EXPECT_EQ(_events, 2);

    _web.Serve(ANSWERS, R"({"result": 1})");
    Seconds(1);
    EXPECT_TRUE(_support->HasSupportResponse());
    EXPECT_EQ(_events, 3);

    for (const auto& [level, text] : log.Lines()) {
        EXPECT_EQ(text.find(SECRET), std::string::npos) << text;
    }
    EXPECT_EQ(log.Texts(engine::LogLevel::Info).front(), "SUPPORT: get NAC");
}

struct UnreadCase {
    std::string Name;
    std::string Body;
    bool Error;
};

TEST_F(UserSupportTest, AnAnswerWithoutAResultKeepsTheMarkAndAnnouncesNothing)
{
    // A body that is not a JSON object is logged as an error, while an object without "result" is
    // passed over in silence. In both cases the mark, set to true beforehand, has to survive.
    const std::vector<UnreadCase> cases = {
        {"not JSON", "<html>", true},
        {"not an object", "[1]", true},
        {"no result", R"({"other": "1"})", false},
        {"empty object", "{}", false},
    };
    for (const UnreadCase& item : cases) {
        LogRecord log;
        _support->SetHasSupportResponse(true);
        _events = 0;
        _web.Serve(ANSWERS, item.Body);
        _support->Update(Section(std::nullopt));
        _support->StartSupportAnswerRequest();
        EXPECT_TRUE(_support->HasSupportResponse()) << item.Name;
        EXPECT_EQ(_events, 0) << item.Name;
        const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
        EXPECT_EQ(errors.size(), item.Error ? 1U : 0U) << item.Name;
        if (item.Error && !errors.empty()) {
            EXPECT_EQ(errors.front().rfind("[checkAnswers ERROR]: ", 0), 0U) << errors.front();
        }
    }
}

TEST_F(UserSupportTest, AFailedPollIsLoggedAndStopsThePollingUntilTheNextStart)
{
    LogRecord log;
    _support->Update(Section(1));
    _web.FailTimes(ANSWERS, 1);
    _support->StartSupportAnswerRequest();
    // A pause of 1 s would allow three more polls in this time. The count stays at 1 because a
    // failure sets no new timer.
    Seconds(3);
    EXPECT_EQ(_web.Count(ANSWERS), 1);
    EXPECT_EQ(_events, 0);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{std::string("onError url = ") + ANSWERS});

    // One failure was ordered, so this poll succeeds and the timer runs again: 1 failed, 1 at the
    // start and 1 after the pause make 3.
    _support->StartSupportAnswerRequest();
    Seconds(1);
    EXPECT_EQ(_web.Count(ANSWERS), 3);
}

TEST_F(UserSupportTest, WithoutAWebEveryPollFails)
{
    LogRecord log;
    auto offline = std::make_shared<UserSupport>();
    offline->Update(Section(1));
    offline->StartSupportAnswerRequest();
    // Time for two more polls, yet one warning is expected: without a fetcher the first poll fails
    // and ends the polling like a web failure does.
    Seconds(2);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{std::string("onError url = ") + ANSWERS});
}

TEST_F(UserSupportTest, APollInFlightFinishesAfterASecondStartButNotAfterDispose)
{
    _web.Hold(ANSWERS);
    _support->Update(Section(std::nullopt));
    _support->StartSupportAnswerRequest();
    // The second start does not cancel the first poll, so both held answers arrive and two events
    // are counted.
    _support->StartSupportAnswerRequest();
    _web.LetGo(ANSWERS);
    EXPECT_EQ(_events, 2);

    // The new answer would clear the mark. An unchanged event count and a mark that is still set
    // therefore show that the stopped poll was ignored.
    _web.Serve(ANSWERS, R"({"result": "0"})");
    _web.Hold(ANSWERS);
    _support->StartSupportAnswerRequest();
    _support->StopSupportAnswerRequest();
    _web.LetGo(ANSWERS);
    EXPECT_EQ(_events, 2);
    EXPECT_TRUE(_support->HasSupportResponse());
}

TEST_F(UserSupportTest, ADroppedDeskIgnoresItsPollInFlight)
{
    _web.Hold(ANSWERS);
    _support->Update(Section(std::nullopt));
    _support->StartSupportAnswerRequest();
    // Destroys the desk while its answer is held back, so the late answer must not touch the dead
    // object or raise an event.
    _support.reset();
    _web.LetGo(ANSWERS);
    EXPECT_EQ(_events, 0);
    // The fixture's destructor calls Dispose on this pointer.
    _support = std::make_shared<UserSupport>();
}

} // namespace

// The loading chain against the development server, read from the server's
// log of the requests it received: the first start with its registration, a
// later start that sends the stored CRCs, the fast form the server switches
// on, a move to another server, a session-key error on record, a dropped
// request taken up again by the preloader's reload button, and the soft load.

#include "integration/GameStartFixture.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Game.h"
#include "GameServices.h"
#include "GameReloader.h"
#include "GameScenes.h"
#include "Network/Queries/Files/FileLoader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "PreloaderScreen.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/io/AppFolders.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Handle.h"
#include "engine/io/Settings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// The chain's requests as the server's log names them.
constexpr std::string_view REGISTER = "reg_guest.php";
constexpr std::string_view SERVER = "server";
// Step makes this name itself: the log holds only the command "getfiles" with a list of files, so
// the log has to be read through Step before it is compared with this constant.
constexpr std::string_view CATALOGUE = "getfiles:catalogue";
constexpr std::string_view INFO = "info";
constexpr std::string_view TEXTS = "getfiles:texts";

// The order of a start whose login is already stored; the first start puts REGISTER in front.
// Tests compare whole vectors with it, so a step that is missing, doubled or out of order fails
// them.
const std::vector<std::string> FULL_CHAIN = {std::string(SERVER), std::string(CATALOGUE), std::string(INFO),
    std::string(TEXTS)};

// One control call, answered before the game sees another frame.
Json Control(const DevServerProcess& server, std::string_view endpoint, const Json& body)
{
    const std::string text = body.dump();
    // "Connection: close" asks the server to end the connection after its reply, which is what
    // ends the reading loop below. Content-Length counts the bytes of the dumped body, so the body
    // is turned into text first.
    const std::string request = "POST /devserver/" + std::string(endpoint) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        + "Content-Type: application/json\r\nConnection: close\r\nContent-Length: " + std::to_string(text.size())
        + "\r\n\r\n" + text;
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.HttpPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    // A refused connection or a short send leaves the reply empty, and the status check below then
    // throws for it as it does for a bad status.
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && ::send(socket, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        // A reply may come in several pieces, so they are joined until recv gives 0 for a closed
        // connection or -1 for an error.
        for (ssize_t got = 0; (got = ::recv(socket, buffer, sizeof(buffer), 0)) > 0;) {
            reply.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(socket);
    const auto bodyStart = reply.find("\r\n\r\n");
    // An exception here fails the running test with the server's own words, so that a test does
    // not go on with a scenario that was not set.
    if (!reply.starts_with("HTTP/1.1 200") || bodyStart == std::string::npos) {
        throw std::runtime_error("the control call " + std::string(endpoint) + " failed: " + reply);
    }
    // The 4 skips the "\r\n\r\n" that ends the headers; what follows is the JSON text.
    return Json::parse(reply.substr(bodyStart + 4));
}

// The log of requests so far. With `clear` the server is also told to empty it, so that a later
// call shows only what came after.
Json Requests(const DevServerProcess& server, bool clear = false)
{
    return Control(server, "requests", Json{{"clear", clear}})["requests"];
}

// Compares beginnings, so "lang_main_" finds the texts whatever follows in the file's name. An
// entry without a "files" list asks for nothing and gives false.
bool AsksFor(const Json& entry, std::string_view prefix)
{
    for (const auto& file : entry.value("files", Json::array())) {
        if (file["name"].get<std::string>().starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// "reg_guest.php", a command, or a "getfiles" told apart by what it asks for.
std::string Step(const Json& entry)
{
    const auto file = entry["file"].get<std::string>();
    if (file != "api.php") {
        return file;
    }
    std::string step;
    // Commands sent together are joined with "+": "info" with a second command "x" would give
    // "info+x", which equals no step of the chain and is left out by ChainSteps.
    for (const auto& command : entry["commands"]) {
        step += (step.empty() ? "" : "+") + command.get<std::string>();
    }
    if (step == "getfiles") {
        // The catalogue is looked for first, so a request for both kinds of file counts as the
        // catalogue. One that asks for neither stays "getfiles" and is no step of the chain.
        return AsksFor(entry, "items.json") ? std::string(CATALOGUE)
            : AsksFor(entry, "lang_main_") ? std::string(TEXTS)
                                           : step;
    }
    return step;
}

// The chain's steps among the answered requests, in the order received.
std::vector<std::string> ChainSteps(const Json& requests)
{
    static const std::vector<std::string_view> chain = {REGISTER, SERVER, CATALOGUE, INFO, TEXTS};
    std::vector<std::string> steps;
    for (const auto& entry : requests) {
        const std::string step = Step(entry);
        // Entries with a "fault" are those the server was told to spoil. Leaving them out means
        // that a step dropped once and then sent again is counted once.
        if (!entry.contains("fault") && std::find(chain.begin(), chain.end(), step) != chain.end()) {
            steps.push_back(step);
        }
    }
    return steps;
}

// The first answered request of this step, or null. The pointer leads into `requests`, so the
// caller keeps that value in a variable for as long as it uses the result.
const Json* Find(const Json& requests, std::string_view step)
{
    for (const auto& entry : requests) {
        if (Step(entry) == step && !entry.contains("fault")) {
            return &entry;
        }
    }
    return nullptr;
}

// Every value the preloader's bar showed, in percent, whichever preloader is current.
class PreloaderValues {
public:
    // Runs at the end of each frame, because a reload can bring a new preloader at a moment the
    // test does not see. A preloader whose bar is not there yet is left unwatched and looked at
    // again on the next frame.
    void Watch()
    {
        PreloaderScreen* preloader = Game::Preloader();
        if (preloader == _watched.Get() || preloader == nullptr || !preloader->ProgressBar) {
            return;
        }
        _watched = preloader;
        // The old bar's subscription ends before the new one is taken, so that one list is not fed
        // by two bars.
        _subscription.Dispose();
        // The bar works in fractions: 0.42 is noted as 42. Rounding keeps a float that lies a hair
        // below 0.42 from being noted as 41. The callback holds `this`, so the object has to stay
        // where it is while subscribed.
        _subscription = preloader->ProgressBar->OnValueChanged().Subscribe(
            [this](float value) { Values.push_back(static_cast<int>(std::lround(value * 100.0f))); });
    }

    bool Showed(int percent) const { return std::find(Values.begin(), Values.end(), percent) != Values.end(); }
    void Clear() { Values.clear(); }

    std::vector<int> Values;

private:
    // A handle, so that a new preloader made where a gone one was is not taken for it.
    engine::Handle<PreloaderScreen> _watched;
    engine::Disposable _subscription;
};

// Adds to the fixture what the chain's tests share: a record of the preloader's values that
// outlasts a reload, a start and a restart that wait for the whole load, and searches in the log.
// The helpers that use ASSERT macros return void, as those macros leave the function with a plain
// return.
class LoadingChainTest : public GameStartFixture {
protected:
    LoadingChainTest() : GameStartFixture("loading-chain")
    {
        _watchHook = _application.AddHook(engine::FramePhase::EndOfFrame, [this] { Preloader.Watch(); });
    }

    // The body of the destructor runs before the members and the base go, so the hook is gone
    // before the Preloader record that it writes to.
    ~LoadingChainTest() override { _watchHook.Dispose(); }

    void Start()
    {
        engine::SceneManager::LoadScene(std::string(GameScenes::START));
        ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    }

    // A new start of the application on this device, with its log of requests empty.
    void Restart()
    {
        // Both records are emptied before the reload begins; emptied later, they could lose the
        // first request or the first values of the new start.
        Requests(_server, true);
        Preloader.Clear();
        bool reloaded = false;
        GameReloader::Reload(true, true).Then([&] { reloaded = true; });
        // FullyLoaded alone could be answered by the state of the load before; the flag ties the
        // wait to the end of this reload.
        ASSERT_TRUE(RunUntil([&] { return reloaded && FullyLoaded(); }));
    }

    // Real time for answers that are not expected to come.
    void RunFor(std::chrono::milliseconds span)
    {
        // Measured on the steady clock and not in frames, since answers from another process take
        // real time. The short sleep between frames keeps the loop from taking a whole processor
        // core.
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
    }

    // Counts log lines that begin with the receive mark and name a push channel further on; other
    // received data does not count.
    static int WelcomePushes(const LogRecord& log)
    {
        const auto lines = log.Texts(engine::LogLevel::Info);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("[OnDataReceive]") && line.find("push channel ch:") != std::string::npos;
        }));
    }

    // The preloader shows its connection error with the Refresh button.
    static bool ReloadShown()
    {
        PreloaderScreen* preloader = Game::Preloader();
        return preloader != nullptr && preloader->btnReload && preloader->btnReload->GetGameObject().ActiveSelf();
    }

    // The whole line has to equal `text` at the given level. A line that only contains the text is
    // not found, which matters where a test expects false.
    static bool Logged(const LogRecord& log, engine::LogLevel level, std::string_view text)
    {
        const auto lines = log.Texts(level);
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    PreloaderValues Preloader;

private:
    engine::Disposable _watchHook;
};

TEST_F(LoadingChainTest, FirstStartRegistersAGuestThenLoadsInOrder)
{
    // The greeting is switched on before the start, so that it is already in force when the
    // player's channels are opened.
    Control(_server, "welcome", {{"enabled", true}});
    LogRecord log;
    Start();

    const Json requests = Requests(_server);
    std::vector<std::string> expected = {std::string(REGISTER)};
    expected.insert(expected.end(), FULL_CHAIN.begin(), FULL_CHAIN.end());
    EXPECT_EQ(ChainSteps(requests), expected);
    const Json* catalogue = Find(requests, CATALOGUE);
    ASSERT_NE(catalogue, nullptr);
    for (const auto& file : (*catalogue)["files"]) {
        EXPECT_EQ(file["crc32"], 0) << file["name"] << ": nothing is cached yet";
        EXPECT_TRUE(file["data"].get<bool>()) << file["name"];
    }

    ASSERT_NE(Game::User, nullptr);
    EXPECT_EQ(engine::Settings::Instance().GetString("uid"), Game::User->Uid());
    EXPECT_FALSE(engine::Settings::Instance().GetString("auth_key").empty());
    EXPECT_EQ(RegisteredPlayers(), 1);

    // The sequential form, each value shown once it is reached.
    for (const int percent : {1, 5, 40, 42, 44, 50, 100}) {
        EXPECT_TRUE(Preloader.Showed(percent)) << percent;
    }
    // Equal neighbours count as sorted, so the bar may repeat a value but may not step back.
    EXPECT_TRUE(std::is_sorted(Preloader.Values.begin(), Preloader.Values.end()));
    EXPECT_EQ(Game::Preloader()->Progress(), 100);

    // The player's own channels are greeted by one push each, applied as answers.
    EXPECT_TRUE(RunUntil([&] { return WelcomePushes(log) > 0; }));
}

// Neither the store nor its last good copy can be read: a new guest plays, the
// damaged files stay where the next save cannot reach them, and the player is told.
TEST_F(LoadingChainTest, ADeviceWhoseSavedGameCannotBeReadStartsANewGuestAndSaysSo)
{
    // Both texts are broken off JSON: the store ends inside a string and the copy after a comma,
    // so neither can be parsed. The uid in them lets the test tell a new guest from the old
    // player.
    const std::string store = "{\"uid\": \"u77\", \"auth_key\": \"4f1e";
    const std::string copy = "{\"uid\": \"u77\",";
    // The unnamed streams are closed at the end of their statements, so both files are complete on
    // disk before Configure is given the folder.
    std::ofstream(_folder / "prefs.json") << store;
    std::ofstream(_folder / "prefs.json.last") << copy;
    LogRecord log;
    engine::Settings::Configure(_folder);
    Start();

    EXPECT_EQ(ChainSteps(Requests(_server)).front(), REGISTER);
    EXPECT_EQ(RegisteredPlayers(), 1);
    ASSERT_NE(Game::User, nullptr);
    EXPECT_NE(Game::User->Uid(), "u77");
    // The kept files have to match byte for byte, so a save that wrote over them, even with valid
    // settings, would show here.
    for (const auto& [name, text] : {std::pair{"prefs.json.bad", store}, std::pair{"prefs.json.last.bad", copy}}) {
        std::ifstream file(_folder / name);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), text) << name;
    }
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& line) {
        return line.find((_folder / "prefs.json.last.bad").string()) != std::string::npos;
    })) << "the log says where the old files are";

    const auto windows = Game::Windows()->OpenWindows();
    // The window is known by the keys of its texts, not by the words shown, so the check does not
    // depend on the language.
    auto told = std::find_if(windows.begin(), windows.end(), [](AbstractWindow* window) {
        auto* box = dynamic_cast<InfoScreen*>(window);
        return box != nullptr && box->Title() == "lost_save_title" && box->Main() == "lost_save_desc";
    });
    ASSERT_NE(told, windows.end());
    EXPECT_EQ(Game::Localize("lost_save_desc").find("lost_save"), std::string::npos) << "the sample texts have it";

    (*told)->Close();
    Restart();
    const auto later = Game::Windows()->OpenWindows();
    EXPECT_TRUE(std::none_of(later.begin(), later.end(), [](AbstractWindow* window) {
        auto* box = dynamic_cast<InfoScreen*>(window);
        return box != nullptr && box->Title() == "lost_save_title";
    })) << "told once";
}

TEST_F(LoadingChainTest, ALaterStartReusesTheLoginAndSendsTheStoredCrcs)
{
    Control(_server, "welcome", {{"enabled", true}});
    LogRecord firstStart;
    Start();
    const std::string uid = Game::User->Uid();
    // The first greeting is waited for before it is switched off. Otherwise a late push from the
    // first start could be counted in the second start's log.
    ASSERT_TRUE(RunUntil([&] { return WelcomePushes(firstStart) > 0; }));
    Control(_server, "welcome", {{"enabled", false}});
    LogRecord log;
    Restart();

    const Json requests = Requests(_server);
    EXPECT_EQ(ChainSteps(requests), FULL_CHAIN);
    EXPECT_EQ(Game::User->Uid(), uid);
    EXPECT_EQ(RegisteredPlayers(), 1);
    // The reverse of the first start: there each catalogue file goes out with CRC 0 and comes back
    // with data, here a stored number goes out and no data comes back.
    for (const auto step : {CATALOGUE, TEXTS}) {
        const Json* files = Find(requests, step);
        ASSERT_NE(files, nullptr) << step;
        for (const auto& file : (*files)["files"]) {
            EXPECT_NE(file["crc32"], 0) << file["name"] << ": the cached copy's number goes out";
            EXPECT_FALSE(file["data"].get<bool>()) << file["name"] << ": the cached copy is current";
        }
    }
    // RunUntil can wait only for something that happens. To show that no greeting comes, the game
    // runs on for a second and the count is taken afterwards.
    RunFor(1s);
    EXPECT_EQ(WelcomePushes(log), 0) << "the greeting was switched off";
}

TEST_F(LoadingChainTest, ATruncatedCachedCatalogueFileIsFetchedAgainInTheSameLoad)
{
    Start();
    const std::optional<std::string> cached = FileLoader::ReadFile("items.json");
    ASSERT_TRUE(cached.has_value());
    // Half of the text leaves a file that exists and can be read but is no longer whole JSON,
    // which is a different case from a missing file.
    FileLoader::SaveFile("items.json", cached->substr(0, cached->size() / 2));
    LogRecord log;
    Restart();

    const Json requests = Requests(_server);
    // The catalogue stands twice: the second request is the repair, made within the same load and
    // before the player is asked for.
    const std::vector<std::string> expected = {std::string(SERVER), std::string(CATALOGUE), std::string(CATALOGUE),
        std::string(INFO), std::string(TEXTS)};
    EXPECT_EQ(ChainSteps(requests), expected);
    const Json* again = nullptr;
    for (const auto& entry : requests) {
        // Keeps the last match, since Find would give the first catalogue request and the repair
        // is the second.
        again = Step(entry) == CATALOGUE ? &entry : again;
    }
    ASSERT_NE(again, nullptr);
    for (const auto& file : (*again)["files"]) {
        if (file["name"] == "items.json") {
            EXPECT_EQ(file["crc32"], 0);
            EXPECT_TRUE(file["data"].get<bool>());
        }
    }
    const std::optional<std::string> recached = FileLoader::ReadFile("items.json");
    ASSERT_TRUE(recached.has_value());
    // With exceptions turned off, parse gives a discarded value for bad text, so a broken copy
    // fails this check instead of ending the test with an exception.
    EXPECT_FALSE(Json::parse(*recached, nullptr, false).is_discarded()) << "a whole copy is cached again";
    EXPECT_NE(FileLoader::GetCrc("items.json", true), 0);
    const auto errors = log.Texts(engine::LogLevel::Error);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
        [](const std::string& line) { return line.find("Local data is invalid") != std::string::npos; }));
}

TEST_F(LoadingChainTest, TheServersFastLoadSwitchIsStoredAndKeptOnLaterStarts)
{
    Control(_server, "server", {{"fast_load_2", true}, {"parse_server_resp_tm", 0}});
    Start();
    EXPECT_EQ(engine::Settings::Instance().GetInt("FastLoad", 0), 1);
    EXPECT_FALSE(Preloader.Showed(40)) << "the form is chosen after the server's answer, on this start already";

    // The switch no longer comes, yet the stored choice holds.
    Control(_server, "server", Json::object());
    Restart();
    EXPECT_EQ(engine::Settings::Instance().GetInt("FastLoad", 0), 1);
    for (const int percent : {40, 42, 44}) {
        EXPECT_FALSE(Preloader.Showed(percent)) << percent << " belongs to the sequential form";
    }
    EXPECT_TRUE(Preloader.Showed(100));
    const std::vector<std::string> steps = ChainSteps(Requests(_server));
    // A step that is missing gets the position after the last one, which would pass as "later" in
    // the comparison below; the number of steps is therefore checked first.
    const auto at = [&](std::string_view step) { return std::find(steps.begin(), steps.end(), step) - steps.begin(); };
    ASSERT_EQ(steps.size(), FULL_CHAIN.size());
    EXPECT_EQ(steps.front(), SERVER);
    // Only the order of catalogue and player is held here, not the place of the texts, which the
    // sequential tests fix by comparing the whole chain.
    EXPECT_LT(at(CATALOGUE), at(INFO)) << "the player comes after the catalogue in either form";
}

TEST_F(LoadingChainTest, AServerAnswerNamingAnotherServerMovesTheChainThere)
{
    Start();
    // The process is made here but started only after the players' file is in its folder, so the
    // player is there from its first moment.
    DevServerProcess other;
    // The other server knows the player registered here.
    std::filesystem::copy_file(_server.DataFolder() / "players.json", other.DataFolder() / "players.json");
    other.Start();
    Control(_server, "server", {{"server", other.BaseUrl()}});
    // Restart empties only the log of the first server, so the other one's is emptied by hand.
    Requests(other, true);
    Restart();

    EXPECT_EQ(ChainSteps(Requests(_server)), std::vector<std::string>{std::string(SERVER)});
    // The whole chain is expected, "server" included: the first server gets that one request, and
    // the chain begins again at the other.
    EXPECT_EQ(ChainSteps(Requests(other)), FULL_CHAIN);
    EXPECT_EQ(Game::Network->QueryManager->Server, other.BaseUrl());
    EXPECT_TRUE(Game::IsLoaded.Value());
}

TEST_F(LoadingChainTest, ASessionKeyErrorOnRecordEndsTheNextChainBeforeItsData)
{
    Start();
    // A second copy of the game shows through the key of an answer in the loaded game.
    Control(_server, "fault", {{"wrongSessionKey", true}, {"sticky", true}});
    Game::User->SendOnline(false);
    ASSERT_TRUE(RunUntil([] { return Game::IsSskError(); }));
    // The fault is taken back before the reload, so the next chain gets good answers and only the
    // error already on record can end it.
    Control(_server, "fault", Json::object());
    Requests(_server, true);

    LogRecord log;
    // Restart is not used here, as it waits for a full load and this chain is meant to stop short
    // of one.
    GameReloader::Reload(true, true).Done();
    ASSERT_TRUE(RunUntil([&] { return !ChainSteps(Requests(_server)).empty(); }));
    // The first request has arrived by now; two more seconds give any further step time to show up
    // in the log.
    RunFor(2s);

    EXPECT_EQ(ChainSteps(Requests(_server)), std::vector<std::string>{std::string(SERVER)});
    EXPECT_FALSE(Game::IsLoaded.Value());
    EXPECT_FALSE(Logged(log, engine::LogLevel::Debug, "OnLoadComplete")) << "nothing completes on missing data";
}

TEST_F(LoadingChainTest, ADroppedRequestWaitsForTheReloadButtonAndIsSentAgain)
{
    // The button is pressed where a player's finger would land.
    engine::Screen::SetSize(1280, 720);
    // The fault is sticky, so every "info" request is dropped until the empty fault below takes it
    // back, and the load cannot get past this step by trying again.
    Control(_server, "fault", {{"drop", true}, {"sticky", true}, {"command", "info"}});
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil(ReloadShown));
    EXPECT_FALSE(Game::IsLoaded.Value());
    const Json dropped = Requests(_server);
    ASSERT_FALSE(dropped.empty());
    EXPECT_EQ(Step(dropped.back()), INFO);
    EXPECT_EQ(dropped.back().value("fault", ""), "drop");

    Control(_server, "fault", Json::object());
    Requests(_server, true);
    ASSERT_TRUE(engine::UiDriver::Click(Game::Preloader()->GetGameObject(), "btnReload"));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    // The button takes up the chain at the dropped step: "server" and the catalogue, answered
    // before, are not asked for again.
    EXPECT_EQ(ChainSteps(Requests(_server)), (std::vector<std::string>{std::string(INFO), std::string(TEXTS)}));
}

// The parameter is the command whose answer is spoiled. "getfiles" hits the catalogue, the first
// request of that command in the chain.
class LoadingChainUnreadableTest : public LoadingChainTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LoadingChainUnreadableTest, AnUnreadableAnswerEndsTheStepWithTheConnectionErrorAndRefreshSendsItAgain)
{
    engine::Screen::SetSize(1280, 720);
    // Unlike the dropped request this fault is not sticky and is not taken back later: the press
    // of the button is expected to get a good answer.
    Control(_server, "fault", {{"malformed", true}, {"command", GetParam()}});
    LogRecord log;
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil(ReloadShown));
    RunFor(500ms);

    EXPECT_FALSE(Game::IsLoaded.Value());
    EXPECT_FALSE(Logged(log, engine::LogLevel::Debug, "OnLoadComplete")) << "nothing completes on an unreadable answer";
    // Reads the log and empties it in one call, so the later reading holds only what was sent
    // after the button was pressed.
    const Json refused = Requests(_server, true);
    // The unreadable answer's error is reported as a crash, uploaded after it.
    const auto lastStep = std::find_if(
        refused.rbegin(), refused.rend(), [](const Json& entry) { return entry["file"] != "crash_log.php"; });
    ASSERT_NE(lastStep, refused.rend());
    const std::string last = Step(*lastStep);
    // Cuts off what follows the colon: "getfiles:catalogue" becomes "getfiles", the form of the
    // parameter. "info" has no colon, find gives npos and substr keeps the whole name.
    EXPECT_EQ(last.substr(0, last.find(':')), GetParam()) << "the chain stopped at the refused step";

    ASSERT_TRUE(engine::UiDriver::Click(Game::Preloader()->GetGameObject(), "btnReload"));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));
    ASSERT_NE(Game::User, nullptr);
    EXPECT_FALSE(Game::User->Uid().empty());
    const std::vector<std::string> resent = ChainSteps(Requests(_server));
    ASSERT_FALSE(resent.empty());
    EXPECT_EQ(resent.front().substr(0, resent.front().find(':')), GetParam()) << "the refused step was sent again";
}

INSTANTIATE_TEST_SUITE_P(Steps, LoadingChainUnreadableTest, ::testing::Values("info", "getfiles"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A scene or template shipped with the game is damaged: the load stops and
// names the file, with a button that quits, since a Refresh reads it again.
class LoadingChainDamagedFileTest : public LoadingChainTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The folder is a static value shared by the whole process. Setting it back in the destructor
    // works even when an ASSERT has left the test early.
    ~LoadingChainDamagedFileTest() override { AssetsLoader::ReadOnlyDataFolder = engine::AppFolders::RepositoryData(); }
};

TEST_P(LoadingChainDamagedFileTest, TheLoadStopsAndNamesTheFile)
{
    engine::Screen::SetSize(1280, 720);
    const std::filesystem::path data = _folder / "data";
    std::filesystem::create_directories(data);
    // The damage is done to a copy in the test's own folder, so the repository's files stay whole
    // for the other tests.
    for (const char* part : {"Scenes", "Resources"}) {
        std::filesystem::copy(engine::AppFolders::RepositoryData() / part, data / part,
            std::filesystem::copy_options::recursive);
    }
    const std::filesystem::path damaged = data / GetParam();
    // The text breaks off inside an open list, so the file is there and can be opened but cannot
    // be parsed.
    std::ofstream(damaged, std::ios::trunc) << "{\"name\": \"x\", \"children\": [{";
    AssetsLoader::ReadOnlyDataFolder = data;
    // Templates an earlier test read stay registered for the process; this start reads its own.
    engine::Resources::Clear();
    GameScenes::Register(std::make_shared<GameServices>(_poller, _folder));
    LogRecord log;

    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil(ReloadShown)) << ::testing::PrintToString(log.Texts(engine::LogLevel::Error));
    RunFor(300ms);

    EXPECT_FALSE(Game::IsLoaded.Value());
    PreloaderScreen* preloader = Game::Preloader();
    ASSERT_NE(preloader, nullptr);
    const std::string text = preloader->text->GetText();
    EXPECT_NE(text.find(damaged.string()), std::string::npos) << text;
    // The text has to speak of a damaged file and not of the network, since the same button also
    // serves the connection error; its label tells the two apart as well.
    EXPECT_NE(text.find("damaged"), std::string::npos) << text;
    EXPECT_EQ(text.find("network"), std::string::npos) << text;
    EXPECT_EQ(preloader->btnReload->Text(), "Quit");
    // Looked at before and after the press, which shows that the button asks for the quit and the
    // error alone does not.
    EXPECT_FALSE(_application.IsQuitRequested());
    ASSERT_TRUE(engine::UiDriver::Click(preloader->GetGameObject(), "btnReload"));
    EXPECT_TRUE(_application.IsQuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Files, LoadingChainDamagedFileTest,
    ::testing::Values("Scenes/Map_1_1.json", "Resources/HUD/HudContent.json"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        // gtest allows only letters, digits and underscores in these names, so the paths with
        // their slashes and dots are replaced by short names.
        return std::string(info.param).starts_with("Scenes") ? std::string("MapScene") : std::string("HudTemplate");
    });

// A content server that takes the connection and never answers: the loading
// screen keeps its progress bar and brings the error with its Refresh button
// within half a minute of game time.
TEST_F(LoadingChainTest, ASilentContentServerBringsTheErrorScreenWithinHalfAMinute)
{
    // The address is zeroed, so port 0 lets the system choose a free port and getsockname reads it
    // back. The system completes connections for a listening socket by itself; as accept is not
    // called, the client connects and then hears nothing.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(silent, 16), 0);
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    Control(_server, "server",
        {{"addressables", "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/content"}});

    bool progressHidden = false;
    LogRecord log;
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    const double start = engine::Time::UnscaledNow();
    ASSERT_TRUE(RunUntil([&] {
        PreloaderScreen* preloader = Game::Preloader();
        // The error is looked for before the bar, so a bar that is hidden together with the
        // error's appearance does not count as hidden during the wait.
        if (ReloadShown()) {
            return true;
        }
        // Once set, the flag stays set, so a bar that was hidden for a single frame is still
        // reported after the wait.
        progressHidden = progressHidden
            || (preloader != nullptr && preloader->ProgressBar && !preloader->ProgressBar->GetGameObject().ActiveSelf());
        return false;
    })) << ::testing::PrintToString(log.Texts(engine::LogLevel::Warning)) << ::testing::PrintToString(log.Texts(engine::LogLevel::Info));
    // Taken in the game's own clock, like `start`, because the limit below is one of game time and
    // not of how long the test runs.
    const double waited = engine::Time::UnscaledNow() - start;
    ::close(silent);

    EXPECT_LE(waited, 30.0);
    EXPECT_FALSE(progressHidden) << "the progress shows while the content server is waited for";
    EXPECT_FALSE(Game::IsLoaded.Value());
    EXPECT_EQ(Game::Preloader()->btnReload->Text(), "Refresh");
}

// The soft load asks the server for the same four steps as a restart; what sets it apart is that
// the player object's uid stays and the log has no line for a loaded main scene.
TEST_F(LoadingChainTest, TheSoftLoadRefreshesCatalogueAndPlayerOnly)
{
    Start();
    const std::string uid = Game::User->Uid();
    Requests(_server, true);
    Preloader.Clear();
    LogRecord log;

    bool done = false;
    GameReloader::SoftReloadAfterDisable().Then([&] { done = true; });
    // Both are needed: the flag says that this soft load has ended, and IsLoaded that the game
    // counts as loaded after it.
    ASSERT_TRUE(RunUntil([&] { return done && Game::IsLoaded.Value(); }));

    EXPECT_EQ(ChainSteps(Requests(_server)), FULL_CHAIN);
    EXPECT_EQ(Game::User->Uid(), uid);
    EXPECT_FALSE(Logged(log, engine::LogLevel::Debug, "Succeeded")) << "the main scene is not loaded again";
    EXPECT_EQ(Game::Preloader()->Progress(), 100);
}

} // namespace

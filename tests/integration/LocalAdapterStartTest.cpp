// The web-page start with a developer's page variables against the
// development server: the local adapter signs in at once, the page's login is
// carried over at registration, every command names the page's network, a
// purchase in the network's money ends at once, and the hosting page's
// screenshot shows the home farm. Page variables the adapter cannot read stop
// the load with a clear error.

#include "integration/GameStartFixture.h"

#include "BuildSettings/LocalSocialSettings.h"
#include "Game.h"
#include "GameScenes.h"
#include "GameServices.h"
#include "Map/MapBase.h"
#include "Platform/Adapter/Implements/LocalAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Web/ExternalInterface.h"
#include "Platform/Web/HostPageStandIn.h"
#include "Static/Bank/UserBank.h"
#include "User/DataLoader/DataLoaderSocial.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

// The application's web-page start: the social loader with the page's variables.
class PageServices : public GameServices {
public:
    // The page variables are kept beside the base services because the loader is only built later,
    // when MakeDataLoader is called.
    PageServices(engine::NetworkPoller& poller, std::filesystem::path folder, Value vars)
        : GameServices(poller, std::move(folder))
        , _vars(std::move(vars))
    {
    }

    std::shared_ptr<DataLoader> MakeDataLoader(bool needChangeSsk, std::function<void()> onMainSceneLoaded) override
    {
        // _vars is passed without a move, unlike the callback, so the services keep their
        // variables for a later loader.
        return std::make_shared<DataLoaderSocial>(*this, needChangeSsk, _vars, std::move(onMainSceneLoaded));
    }

private:
    Value _vars;
};

class LocalAdapterStartTest : public GameStartFixture {
protected:
    static constexpr int POSITION = 4;

    // Bank position 4 sells 10 crystals for the network's money.
    LocalAdapterStartTest() : GameStartFixture("local-adapter-start", "offers-network-money-pack") { ExternalInterface::SetPage(&_page); }
    // This body runs before the members are destroyed, so the static page pointer is cleared while
    // _page still exists.
    ~LocalAdapterStartTest() override { ExternalInterface::SetPage(nullptr); }

    // Starts the load and returns; callers then run frames with RunUntil until the state they need
    // is reached.
    void StartWith(const Value& vars)
    {
        // The services must be registered before the start scene is loaded, or that load would not
        // use these page variables.
        GameScenes::Register(std::make_shared<PageServices>(_poller, _folder, vars));
        engine::SceneManager::LoadScene(std::string(GameScenes::START));
    }

    // The requests the client logged with their bodies, of one file.
    std::vector<std::string> Sent(const std::string& file) const
    {
        std::vector<std::string> sent;
        for (const auto& [level, text] : _log.Lines()) {
            // The prefix keeps other log lines out, while the file name may stand anywhere in the
            // text, body included.
            if (text.starts_with("[QueryManager] --> Request ") && text.find(file) != std::string::npos) {
                sent.push_back(text);
            }
        }
        return sent;
    }

    HostPageStandIn _page;
    // Both Sent and the wait for the load error read this record, so the tests judge requests by
    // what the client logged.
    LogRecord _log;
};

TEST_F(LocalAdapterStartTest, TheDeveloperPageStartsOnTheLocalAdapterAndReachesTheHomeFarm)
{
    // Held in a local so that the host lives until the test ends; the screenshot at the end still
    // needs it.
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    StartWith(LocalSocialSettings::GetFakeInitData());
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));

    ASSERT_NE(Game::Social, nullptr);
    EXPECT_EQ(Game::Social->Network, "vk");
    EXPECT_TRUE(SocialNetwork::IsLocal());
    EXPECT_TRUE(Game::Social->Adapter->IsLoggedIn().Value()) << "signed in from the start";
    EXPECT_EQ(Game::Social->Adapter->VtroUid(), "23");
    const std::vector<std::string> registrations = Sent("reg_guest.php");
    // Fatal on a wrong count, because the next line indexes the first entry.
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_NE(registrations[0].find(R"("fl_uid":"23")"), std::string::npos) << registrations[0];
    const std::vector<std::string> commands = Sent("api.php");
    // With no commands the loop below would check nothing and pass.
    ASSERT_FALSE(commands.empty());
    for (const std::string& command : commands) {
        EXPECT_NE(command.find(R"("sn":"vk")"), std::string::npos) << command;
    }
    ASSERT_NE(Game::Map(), nullptr);
    EXPECT_TRUE(Game::Map()->IsHome());

    std::vector<std::string> seen;
    std::shared_ptr<UserBankItem> position = Game::User->Bank->GetById(POSITION);
    ASSERT_NE(position, nullptr);
    Game::User->Bank->Buy(*position, [&seen] { seen.emplace_back("paid"); }, [&seen] { seen.emplace_back("failed"); });
    // No frame runs between Buy and this check, so the callback has to fire inside Buy. A late one
    // leaves the list empty; a failure or a second call also breaks the match.
    EXPECT_EQ(seen, std::vector<std::string>{"paid"}) << "the local network pays at once";

    _page.SendToGame(R"({"name": "getScreenshot", "needResponse": true})");
    // Unlike the purchase, the screenshot may take some frames to answer, so the test runs them
    // until the page has received a call.
    ASSERT_TRUE(RunUntil([this] { return !_page.CallsOf("Response_getScreenshot").empty(); }));
    const std::string png = Utils::Base64Decode(_page.CallsOf("Response_getScreenshot")[0].Arguments.at(0).get<std::string>());
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "local-adapter-home-farm.png";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its size is read below.
    std::ofstream(shot, std::ios::binary) << png;
    EXPECT_TRUE(png.starts_with("\x89PNG"));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u) << "the farm drawn, not an empty screen";
}

TEST_F(LocalAdapterStartTest, AnIsLocalThatIsNoBooleanStopsTheLoadWithItsError)
{
    Value vars = LocalSocialSettings::GetFakeInitData();
    // A string takes the place of the flag; the other variables stay as in the test above.
    vars["isLocal"] = "maybe";
    StartWith(vars);
    ASSERT_TRUE(RunUntil([this] {
        const auto errors = _log.Texts(engine::LogLevel::Error);
        return std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
            return line == R"([DataLoader] The load stopped: Can not convert "maybe" to Boolean)";
        });
    }));
    // The checks below are for things that must not happen, so ten more frames give a load that
    // had wrongly gone on time to show it.
    Frames(10);
    EXPECT_FALSE(Game::IsLoaded.Value());
    EXPECT_EQ(Game::Social->Adapter, nullptr);
    EXPECT_TRUE(Sent("reg_guest.php").empty()) << "nothing is registered for a page the game cannot read";
}

} // namespace

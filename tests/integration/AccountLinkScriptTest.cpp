// The built client against the development server on the sample farm: the
// settings' Google Sign-In button links the account ("auth.php" with the
// account's "nuid", then "changeuid"), the game reloads signed in with the
// kind stored, and another farm signing in with the same account is offered
// the choice between its own farm and the account's.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Opens the settings, presses Google Sign-In and waits for what follows (then
// plays `answer`, the player's reply to what the link asks), then takes the
// screenshot `shot`.
std::string LinkScript(const std::filesystem::path& shot, const std::string& answer = "")
{
    return "wait-loaded\nwait 2\ntap-ui buttons/btnSettings\nwait 1\n"
           "tap-ui btnGoogleSignInBigLogin\nwait 8\n"
        + answer + "wait-loaded\nwait 2\nscreenshot " + shot.string() + "\nquit\n";
}

// Whether a file of the client's folder holds the stored login kind "gsi".
bool StoresGoogleSignIn(const std::filesystem::path& folder)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (text.find("\"adapter\":\"gsi\"") != std::string::npos || text.find("\"adapter\": \"gsi\"") != std::string::npos) {
            return true;
        }
    }
    return false;
}

class AccountLinkScriptTest : public ::testing::Test {
protected:
    AccountLinkScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _sampleFarm{"account-link"};
    FarmScriptRun _secondFarm{"account-link-second"};
};

TEST_F(AccountLinkScriptTest, GoogleSignInLinksTheSampleFarmAndAnotherFarmIsOfferedTheChoice)
{
    // Kept for a person to look at: the sample farm after its reload, the farm choice, the second farm after keeping its own.
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_account_link";
    std::filesystem::create_directories(shots);
    for (const char* shot : {"linked.png", "choice.png", "second.png"}) {
        std::filesystem::remove(shots / shot);
    }
    std::string output;
    ASSERT_EQ(_sampleFarm.Play(_server, LinkScript(shots / "linked.png"), 90, output, {"--log-level", "debug"}), 0) << output;
    EXPECT_NE(output.find("[MobileAdapter] change adapter to gsi"), std::string::npos) << output;
    EXPECT_NE(output.find("[GSIMobileAdapter] UserId: "), std::string::npos);
    const std::vector<engine::json::Value> changeUid = FarmScriptRun::Sent(_server, "changeuid");
    ASSERT_EQ(changeUid.size(), 1U) << output;
    EXPECT_EQ(changeUid[0].value("nsn", ""), "gsi");
    const std::string sampleUid = changeUid[0].value("old_uid", "");
    EXPECT_FALSE(sampleUid.empty());
    EXPECT_NE(output.find("[RELOADER] Start Reload Game"), std::string::npos);
    EXPECT_TRUE(StoresGoogleSignIn(_sampleFarm.ClientFolder())) << "the next start signs in with Google again";
    EXPECT_TRUE(std::filesystem::exists(shots / "linked.png"));

    std::string second;
    ASSERT_EQ(_secondFarm.Play(_server,
                  LinkScript(shots / "second.png",
                      "screenshot " + (shots / "choice.png").string() + "\ntap-ui currentSessionPanel/chooseButton\nwait 2\n"),
                  90, second, {"--log-level", "debug"}), 0) << second;
    EXPECT_NE(second.find("[ChooseFarmWindow] farm " + sampleUid), std::string::npos)
        << "the account's farm is the sample farm: " << second;
    EXPECT_EQ(FarmScriptRun::Sent(_server, "changeuid").size(), 1U) << "keeping the device's farm links nothing";
    EXPECT_FALSE(StoresGoogleSignIn(_secondFarm.ClientFolder())) << "the refused link signs the kind out";
    EXPECT_EQ(second.find("[RELOADER] Start Reload Game"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(shots / "choice.png"));
    EXPECT_TRUE(std::filesystem::exists(shots / "second.png"));
}

} // namespace

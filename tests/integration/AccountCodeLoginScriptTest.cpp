// The built client against the development server on the account-web-farm-code
// scenario, on a phone set to Russian: a farm of the web game has shown its
// code, the settings' OK button opens the code window, the typed code brings
// the web farm's login ("authpkey.php"), and the game reloads on the web farm
// and starts on it again the next time, until the settings' logout takes the
// phone back to its own farm.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The code the scenario's web farm has shown.
constexpr const char* WEB_CODE = "246810";

// Whether a request of the log after `from` names the farm `uid`.
bool RequestsName(const std::string& log, std::size_t from, const std::string& uid)
{
    return log.find("\"uid\":\"" + uid + "\"", from) != std::string::npos;
}

// The farm the device registered itself, named by the first request of its first start.
std::string DeviceUid(const std::string& firstStart)
{
    const std::string head = "\"uid\":\"";
    const std::size_t start = firstStart.find(head);
    if (start == std::string::npos) {
        return "none";
    }
    const std::size_t from = start + head.size();
    return firstStart.substr(from, firstStart.find('"', from) - from);
}

class AccountCodeLoginScriptTest : public ::testing::Test {
protected:
    AccountCodeLoginScriptTest() { _server.Start({{"--scenario", "account-web-farm-code"}, {}}); }

    // The farm the code belongs to, as the server answers the code.
    std::string WebFarmUid() const
    {
        const auto answer = devserver_wire::Post(
            _server.HttpPort(), "/authpkey.php", devserver_wire::SignedJson({{"pkey", WEB_CODE}})).First();
        return answer.value("uid", "");
    }

    // The device speaks Russian, so the settings offer the OK and My World logins.
    render_test::ScopedEnv _language{"LC_ALL", "ru_RU.UTF-8"};
    DevServerProcess _server;
    FarmScriptRun _phone{"account-code-login"};
};

TEST_F(AccountCodeLoginScriptTest, TheWebGamesCodeTypedOnThePhoneContinuesTheWebFarm)
{
    const std::string webFarm = WebFarmUid();
    ASSERT_FALSE(webFarm.empty()) << "the scenario's code names its web farm";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm_account_code_login.png";
    std::filesystem::remove(shot);

    const std::string script = "wait-loaded\nwait 2\ntap-ui buttons/btnSettings\nwait 1\ntap-ui btnOkRusLogin\nwait 1\n"
                               "check-window MobileCodeDeviceWindow\n"
                               "tap-ui Panel/input\nwait 0.5\n"
        + FarmScriptRun::Typed(WEB_CODE) + "tap-ui Panel/BtnConfirm\nwait 6\nwait-loaded\nwait 2\nscreenshot "
        + shot.string() + "\nquit\n";
    std::string output;
    ASSERT_EQ(_phone.Play(_server, script, 90, output, {"--log-level", "debug"}), 0) << output;
    EXPECT_NE(output.find("[MobileAdapter] change adapter to ok"), std::string::npos) << output;
    const std::size_t reload = output.find("[RELOADER] Start Reload Game");
    ASSERT_NE(reload, std::string::npos) << output;
    EXPECT_NE(DeviceUid(output), webFarm);
    EXPECT_TRUE(RequestsName(output, reload, webFarm)) << "the reloaded game plays the web farm: " << output;
    EXPECT_TRUE(FarmScriptRun::Sent(_server, "changeuid").empty()) << "a code login links nothing on the server";
    EXPECT_TRUE(std::filesystem::exists(shot));

    // The next start plays the web farm again, and the settings' logout leaves it for the device's own farm.
    const std::filesystem::path settingsShot = shot.parent_path() / "farm_account_code_login_settings.png";
    const std::string logout = "wait-loaded\nwait 1\ntap-ui buttons/btnSettings\nwait 1\nscreenshot " + settingsShot.string()
        + "\ncheck-window SettingsWindow\ntap-ui btnSnLogout\nwait 6\nwait-loaded\nwait 1\nquit\n";
    std::string again;
    ASSERT_EQ(_phone.Play(_server, logout, 90, again, {"--log-level", "debug"}), 0) << again;
    const std::size_t logoutReload = again.find("[RELOADER] Start Reload Game");
    ASSERT_NE(logoutReload, std::string::npos) << again;
    EXPECT_TRUE(RequestsName(again.substr(0, logoutReload), 0, webFarm)) << "the next start: " << again;
    EXPECT_FALSE(RequestsName(again, logoutReload, webFarm)) << "after the logout: " << again;
    EXPECT_TRUE(RequestsName(again, logoutReload, DeviceUid(output))) << "after the logout: " << again;
}

} // namespace

// The built client against the development server: an error the game logs
// while a player plays makes a crash report, the session's log uploaded to the
// crash address of the start-up answer.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(CrashReportScriptTest, AServerFailureAfterLoadingUploadsTheSessionLogAsACrashReport)
{
    DevServerProcess server;
    server.Start();
    // The friends' list asked for after loading meets a server failure once;
    // the game logs it as an error and its retry goes through.
    const auto fault = devserver_wire::Post(server.HttpPort(), "/devserver/fault", R"({"status": 500, "command": "frnd"})");
    ASSERT_EQ(fault.Status, 200u) << fault.Body;
    FarmScriptRun run("crash-report");
    std::string output;
    ASSERT_EQ(run.Play(server, "wait-loaded\nwait 4\nquit\n", 90, output), 0) << output;
    ASSERT_NE(output.find("request.respoinseCode = 500"), std::string::npos) << output;

    const std::filesystem::path report = server.DataFolder() / "logs" / "crash_log-1.log";
    ASSERT_TRUE(std::filesystem::exists(report)) << "no crash report reached the server\n" << output;
    const std::string text = devserver_wire::ReadFile(report);
    EXPECT_NE(text.find("Current Log: "), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("request.respoinseCode = 500"), std::string::npos) << "the report carries the error";
    EXPECT_FALSE(std::filesystem::exists(server.DataFolder() / "logs" / "crash_log-2.log"))
        << "one error makes one report";
}

} // namespace

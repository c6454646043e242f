// The built client against the development server on the sample farm, with a
// cached file damaged on the device between two starts: the server calls the
// copy current, the start stops on the preloader's error, and its Refresh
// starts the load anew, which asks for a full copy and gets the game's texts.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using devserver_wire::Json;

constexpr const char* TEXTS = "lang_main_en.json";

// The numbers and data the server gave for the file, one entry per "getfiles" that asked for it.
std::vector<Json> AskedFor(const DevServerProcess& server, const std::string& file)
{
    const auto reply = devserver_wire::Post(server.HttpPort(), "/devserver/requests", "{}");
    std::vector<Json> asked;
    for (const auto& entry : Json::parse(reply.Body, nullptr, false).value("requests", Json::array())) {
        for (const auto& wanted : entry.value("files", Json::array())) {
            if (wanted.value("name", "") == file) {
                asked.push_back(wanted);
            }
        }
    }
    return asked;
}

TEST(CachedFilesScriptTest, ADamagedCachedFileStopsTheStartUntilRefreshAsksForAFullCopy)
{
    DevServerProcess server;
    server.Start();
    const FarmScriptRun run("cached-files");
    std::string output;
    ASSERT_EQ(run.Play(server, "wait-loaded\nquit\n", 120, output), 0) << output;
    const std::filesystem::path cached = run.ClientFolder() / "cache" / TEXTS;
    ASSERT_TRUE(std::filesystem::exists(cached)) << output;
    std::ofstream(cached, std::ios::binary | std::ios::trunc) << R"({"files": {"lang_main_en.json": {"da)";
    devserver_wire::Post(server.HttpPort(), "/devserver/requests", R"({"clear": true})");

    ASSERT_EQ(run.Play(server,
                  "wait-ui btnReload\ntap-ui btnReload\nwait-loaded\n"
                  "tap-ui buttons/btnSettings\nwait-text Panel/headerText Settings\nquit\n",
                  120, output),
        0)
        << output;
    const std::vector<Json> asked = AskedFor(server, TEXTS);
    ASSERT_EQ(asked.size(), 2u) << output;
    EXPECT_NE(asked[0].value("crc32", 0), 0) << "the damaged copy's number went out";
    EXPECT_FALSE(asked[0].value("data", true)) << "the server called it current";
    EXPECT_EQ(asked[1].value("crc32", -1), 0) << "after Refresh the load asks for a full copy";
    EXPECT_TRUE(asked[1].value("data", false));
}

} // namespace

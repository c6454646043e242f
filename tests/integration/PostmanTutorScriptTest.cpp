// The built client against the development server, played by an input script:
// the sample scenario "account-estate-postman-tutorial", the second estate's
// postman tutorial not seen. After loading the staged postman walks in with
// the young couple and says his three lines, read with the dialogue's
// Continue; the welcome is then stored as the tutorial's first step
// ("es2_pstmn" 1) and the next step waits for a telegram. A screenshot of
// the first line is kept for a person to look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class PostmanTutorScriptTest : public ::testing::Test {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=account-estate-postman-tutorial scripts/run".
    PostmanTutorScriptTest() { _server.Start({{"--scenario", "account-estate-postman-tutorial"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"postman-tutor"};
};

TEST_F(PostmanTutorScriptTest, TheWelcomesThreeLinesStoreItsFirstStep)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "postman-tutor-welcome.png";
    std::filesystem::remove(shot);
    std::string script = "wait-loaded\nwait-text DialogueWindow Good morning! I bring a letter from the old estate.\nwait 1\n"
                         "screenshot " + shot.string() + "\n";
    for (const char* line : {"A letter for us? Let me read it!",
             "The estate waits for its new owners. Send me telegrams and I will tell them you are coming."}) {
        script += "tap-ui bubble/btnContinue\nwait-text DialogueWindow " + std::string(line) + "\nwait 1\n";
    }
    script += "tap-ui bubble/btnContinue\nwait 6\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("es2_pstmn", -1), 1) << "the welcome is the first step";
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace

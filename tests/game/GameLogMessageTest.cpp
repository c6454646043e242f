/*
 * Pins the three text shapes of one log message: ToString(), the one-line ToFlashString() and the
 * indented JSON used for saving. The messages come from one helper with a fixed time and date, so
 * whole strings can be compared.
 */
#include "GameLogMessage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

GameLogMessage MessageOf(LogType type, std::string text, std::optional<std::string> trace = std::nullopt)
{
    GameLogMessage message;
    message.Type = type;
    message.Time = 1.25f;
    message.Date = std::chrono::sys_seconds(std::chrono::seconds(1'766'743'205)); // 2025-12-26 10:00:05 UTC
    message.Message = std::move(text);
    message.Stacktrace = std::move(trace);
    return message;
}

TEST(GameLogMessageTest, TextFormsPerLevel)
{
    struct Case {
        LogType Type;
        std::string Name;
        std::string Tag;
    };
    // The last row is a value outside the enum. Its name becomes Unknown and its tag is empty,
    // which leaves two spaces between date and text in the flash form.
    const std::vector<Case> cases = {
        {LogType::Error, "Error", "[Error]"},
        {LogType::Assert, "Assert", "[Assert]"},
        {LogType::Warning, "Warning", "[W]"},
        {LogType::Log, "Log", "[I]"},
        {LogType::Exception, "Exception", "[Exception]"},
        {static_cast<LogType>(5), "Unknown", ""},
    };
    for (const Case& item : cases) {
        GameLogMessage message = MessageOf(item.Type, "text");
        EXPECT_EQ(message.ToString(), item.Name + "\n1.25\ntext\n");
        EXPECT_EQ(message.ToFlashString(), "12/26/2025 10:00:05 " + item.Tag + " text");
    }
}

TEST(GameLogMessageTest, StackTraceFollowsOnItsOwnLine)
{
    GameLogMessage message = MessageOf(LogType::Exception, "boom", "at A\nat B");
    EXPECT_EQ(message.ToString(), "Exception\n1.25\nboom\nat A\nat B");
    EXPECT_EQ(message.ToFlashString(), "12/26/2025 10:00:05 [Exception] boom\nat A\nat B");
    // An empty trace counts as none: no line break follows the text.
    EXPECT_EQ(MessageOf(LogType::Error, "boom", "").ToFlashString(), "12/26/2025 10:00:05 [Error] boom");
}

TEST(GameLogMessageTest, SavedFormHasTypeTimeMessageAndOnlyAPresentTrace)
{
    std::vector<GameLogMessage> messages = {MessageOf(LogType::Log, "hello"),
        MessageOf(LogType::Error, "boom", "at A")};
    // 0.1f has no exact binary form, so this checks that the shortest text, 0.1, is written. Types
    // are saved as numbers, and the date isn't saved.
    messages[0].Time = 0.1f;
    EXPECT_EQ(engine::json::ToText(messages, engine::json::Indent::Indented),
        "[\n"
        "  {\n"
        "    \"Type\": 3,\n"
        "    \"t\": 0.1,\n"
        "    \"m\": \"hello\"\n"
        "  },\n"
        "  {\n"
        "    \"Type\": 0,\n"
        "    \"t\": 1.25,\n"
        "    \"m\": \"boom\",\n"
        "    \"s\": \"at A\"\n"
        "  }\n"
        "]");
}

} // namespace

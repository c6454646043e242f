/*
 * Checks the exact JSON text of the chat commands for sending, pinning and unpinning. Pinning and
 * unpinning share one action and differ only in the content of "msg".
 */
#include "game/Network/Queries/Operations/Api/CommandTable.h"

#include "Network/Queries/Operations/Api/Chat/ChatPinMessageOperation.h"
#include "Network/Queries/Operations/Api/Chat/ChatSendMessageOperation.h"
#include "Network/Queries/Operations/Api/Chat/ChatUnpinMessageOperation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// Leaves the id unset, which is why the rows below expect "id":0. Only the type varies, so any
// other difference in the output comes from it.
RequestData::ServerObjectPinMessageData Message(std::int32_t type)
{
    RequestData::ServerObjectPinMessageData message;
    message.Time = 100;
    message.SenderId = "s1";
    message.Text = "hello";
    message.Type = type;
    message.Uid1 = "a";
    message.Uid2 = "b";
    message.Role1 = 1;
    message.Role2 = 2;
    return message;
}

using ChatCommandsTest = CommandTableTest;

TEST_P(ChatCommandsTest, WritesItsKeys) { ExpectWritten(GetParam()); }

// Both pin rows start from the text "hello". Type 0 writes it, while type 3 keeps the "txt" key
// but writes null.
INSTANTIATE_TEST_SUITE_P(Chat, ChatCommandsTest,
    ::testing::Values(
        CommandCase{"Send", "cmmntchat", [] { return std::make_shared<ChatSendMessageOperation>("c1", "hi"); },
            R"("id":"c1","text":"hi")"},
        CommandCase{"PinAPlainMessageWithItsText", "cmmntfixmsg",
            [] { return std::make_shared<ChatPinMessageOperation>(Message(0)); },
            R"("msg":{"id":0,"tm":100,"src":"s1","txt":"hello","type":0,"uid":"a","uid2":"b","role":1,"role2":2})"},
        CommandCase{"PinAnyOtherKindWithANullText", "cmmntfixmsg",
            [] { return std::make_shared<ChatPinMessageOperation>(Message(3)); },
            R"("msg":{"id":0,"tm":100,"src":"s1","txt":null,"type":3,"uid":"a","uid2":"b","role":1,"role2":2})"},
        CommandCase{"UnpinSendsAnEmptyMessage", "cmmntfixmsg", [] { return std::make_shared<ChatUnpinMessageOperation>(); },
            R"("msg":{})"}),
    CaseName);

} // namespace

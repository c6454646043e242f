/*
 * Starts a server for each test, registers a guest on it and sends every later request over HTTP
 * in that guest's name. Map commands pass from Command through Api, which adds the credentials and
 * signs the request, to Post; control requests go out unsigned.
 */
#include "integration/DevServerFixture.h"

#include <fstream>

using namespace devserver_wire;

void DevServerTest::SetUp()
{
    // The server must be running before Register can post to its port.
    Server.Start(WithDefaultSalt);
    Player = Register();
}

Credentials DevServerTest::Register()
{
    const Json answer = Post(Server.HttpPort(), "/reg_guest.php?rnd=1", Signed(R"({"sn":"dev","ver":"1.0.0"})")).First();
    // A missing field becomes an empty string, so a failed registration shows up only in later
    // requests.
    return {answer.value("uid", ""), answer.value("auth_key", "")};
}

HttpResult DevServerTest::Api(Json request, const Credentials& who)
{
    // The request is a copy, so the caller's object stays without credentials. They are set before
    // signing so that the signature covers them.
    request["uid"] = who.Uid;
    request["auth_key"] = who.AuthKey;
    return Post(Server.HttpPort(), "/api.php?rnd=7", SignedJson(request));
}

HttpResult DevServerTest::Control(const std::string& endpoint, const Json& body)
{
    return Post(Server.HttpPort(), "/devserver/" + endpoint, body.dump());
}

std::size_t DevServerTest::Push(const std::string& channel, const Json& payload)
{
    // An answer without a count reads as 0 deliveries.
    return Control("push", {{"channel", channel}, {"payload", payload}}).First().value("delivered", 0u);
}

Json DevServerMapTest::Placement(int id, int entityId, int x, int y, bool rotated)
{
    Json object = {{"id", id}, {"x", x}, {"y", y}, {"eid", entityId}};
    if (rotated) {
        object["r"] = 1;
    }
    return object;
}

Json DevServerMapTest::Command(const std::string& action, Json request)
{
    request["action"] = action;
    request["areaid"] = 1;
    return Api(request).First();
}

void DevServerMapTest::ExpectRefused(const std::vector<Refused>& cases)
{
    for (const Refused& item : cases) {
        SCOPED_TRACE(item.Name);
        const Json answer = Command(item.Action, item.Request);
        EXPECT_TRUE(answer.contains("error")) << answer.dump();
    }
}

Json DevServerMapTest::Record()
{
    return Api({{"action", "info"}, {"os", "test"}, {"relogin", 1}}).First()["users"][Player.Uid];
}

Json DevServerMapTest::FarmRow(const Json& record, int id)
{
    for (const Json& row : record["maps"]["1"]["map"]) {
        // The first element of a map row is the object's id.
        if (row.at(0) == id) {
            return row;
        }
    }
    return nullptr;
}

Json ReadDataFile(const std::filesystem::path& path) { return Json::parse(ReadFile(path)); }

void EditDataFile(const std::filesystem::path& path, const std::function<void(devserver_wire::Json&)>& change)
{
    Json document = ReadDataFile(path);
    change(document);
    // The file is read in full before it is truncated here. The temporary stream closes at the end
    // of the statement, so a server started next finds the whole document.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << document.dump();
}

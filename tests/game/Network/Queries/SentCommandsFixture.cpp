/*
 * Turns the requests recorded by the scripted server into a flat list of commands, so that tests
 * can compare what was sent whether or not it was batched.
 */
#include "game/Network/Queries/SentCommandsFixture.h"

std::vector<engine::json::Value> SentCommandsFixture::SentCommands() const
{
    std::vector<engine::json::Value> commands;
    for (const auto& request : _server.Requests()) {
        const engine::json::Value sent = SentJson(request);
        if (sent.contains("requests")) {
            commands.insert(commands.end(), sent["requests"].begin(), sent["requests"].end());
        } else {
            commands.push_back(sent);
        }
    }
    return commands;
}

engine::json::Value SentCommandsFixture::Keys(const engine::json::Value& command)
{
    // Works on a copy, so the command passed in keeps its common keys.
    engine::json::Value keys = command;
    for (const char* common : {"action", "seq", "ssk", "uid", "rnd", "auth_key", "sn", "ver", "tm"}) {
        keys.erase(common);
    }
    return keys;
}

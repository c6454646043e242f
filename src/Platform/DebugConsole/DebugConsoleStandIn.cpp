/*
 * Keeps commands in a map by name; Run looks one up, logs the call and then executes it with the
 * given arguments.
 */
#include "Platform/DebugConsole/DebugConsoleStandIn.h"

#include "engine/core/Log.h"

#include <utility>

void DebugConsoleStandIn::AddCommand(const std::string& name, const std::string& description, Command command)
{
    // Adding a name again replaces its description and action.
    _commands[name] = Entry{description, std::move(command)};
}

void DebugConsoleStandIn::RemoveCommand(const std::string& name) { _commands.erase(name); }

bool DebugConsoleStandIn::Run(const std::string& name, const std::vector<std::string>& arguments)
{
    auto found = _commands.find(name);
    if (found == _commands.end()) {
        engine::Log::Write(engine::LogLevel::Warning, "[DebugConsole] Unknown command " + name);
        return false;
    }
    // Running "give" with "5" and "10" logs "[DebugConsole] give 5 10". The line is written before
    // the command starts, so it is there even if the command throws.
    std::string line = "[DebugConsole] " + name;
    for (const auto& argument : arguments) {
        line += ' ' + argument;
    }
    engine::Log::Write(engine::LogLevel::Info, line);
    // A copy, so a command that removes itself does not destroy what is running.
    Command action = found->second.Action;
    action(arguments);
    return true;
}

std::string DebugConsoleStandIn::DescriptionOf(const std::string& name) const
{
    // Uses find because operator[] would not compile in a const method and would add unknown
    // names.
    auto found = _commands.find(name);
    return found == _commands.end() ? std::string() : found->second.Description;
}

#pragma once
// The debug console of builds without the console asset: it keeps the
// registered commands and runs one by name when told, logging each run.

#include "Platform/DebugConsole/IDebugConsole.h"

#include <map>
#include <string>
#include <vector>

class DebugConsoleStandIn : public IDebugConsole {
public:
    void AddCommand(const std::string& name, const std::string& description, Command command) override;
    void RemoveCommand(const std::string& name) override;

    // False (and a warning) when no command has that name.
    bool Run(const std::string& name, const std::vector<std::string>& arguments = {});
    bool HasCommand(const std::string& name) const { return _commands.contains(name); }
    // Empty for an unknown command.
    std::string DescriptionOf(const std::string& name) const;

private:
    struct Entry {
        std::string Description;
        Command Action;
    };

    std::map<std::string, Entry> _commands;
};

#pragma once
// The in-game debug console as game code registers its commands in it. A
// command receives the words typed after its name.

#include <functional>
#include <string>
#include <vector>

class IDebugConsole {
public:
    using Command = std::function<void(const std::vector<std::string>& arguments)>;

    virtual ~IDebugConsole() = default;

    // Replaces a command of the same name.
    virtual void AddCommand(const std::string& name, const std::string& description, Command command) = 0;
    virtual void RemoveCommand(const std::string& name) = 0;
};

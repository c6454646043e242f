#pragma once
// A signed-in player with the actions by rules of its own, a routine host for
// the waits, a window stack, and journals of the server windows the actions
// queue and of the behaviour logs the rules send. Frames are stepped by hand.

#include "game/User/PlayerFixture.h"

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerActionByRules.h"
#include "Static/Settings.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/ActionsByRules/UserActionByRules.h"
#include "User/ActionsByRules/UserActionsByRules.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

class JournalServerWindows : public ServerWindowsController {
public:
    void Update(const std::vector<std::string>& names) override { Shown.push_back(names.front()); }
    void UpdateOnIdle(const std::vector<std::string>& names) override { Shown.push_back("idle " + names.front()); }

    std::vector<std::string> Shown;
};

class NamedWindow : public AbstractWindow {
public:
    explicit NamedWindow(std::string name) : _name(std::move(name)) {}
    std::string ClassName() const override { return _name; }

private:
    std::string _name;
};

// A window on an object of its own, as the controller makes them.
template <typename W, typename... Args>
W& MakeWindow(Args&&... args)
{
    return engine::GameObject::Create("Window").AddComponent<W>(std::forward<Args>(args)...);
}

// A set of id 7 whose rules end in opening the server window "done".
inline std::string SetWith(const std::string& rules, const std::string& extra = "")
{
    return R"({"7": {"rules": [)" + rules + R"(, {"type": "action", "type_action": "winOpen", "win": "done"}])" + extra
        + "}}";
}

class ActionsByRulesFixture : public PlayerFixture {
protected:
    ActionsByRulesFixture()
    {
        Utils::setMainContainer(&_host);
        Game::ServerWindowsController = _serverWindows;
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Rules.Windows = [this] { return Windows; };
        _added = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& op) {
            engine::json::Value command = op->RequestObject()->Write();
            // Behaviour logs name their event in "act".
            if (command.contains("act")) {
                Logs.push_back(command);
            }
        });
    }

    ~ActionsByRulesFixture() override
    {
        Rules.Dispose();
        _added.Dispose();
        Game::ServerWindowsController.reset();
        Utils::setMainContainer(nullptr);
    }

    // Applies a section written as the server writes it.
    void Send(const std::string& section)
    {
        auto parsed = engine::json::FromText<UserActionsByRules::Section>(section);
        ASSERT_TRUE(parsed.has_value()) << section;
        Rules.Update(&*parsed);
    }

    // Puts the window on top of the controller, as an open does.
    void Open(AbstractWindow& window)
    {
        Windows->Push(window);
        Windows->TriggerWindowOpenEvent(&window);
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }

    void SetWaitRerun(int seconds)
    {
        Game::Static->Settings = std::make_shared<::Settings>();
        Game::Static->Settings->ABR_WAIT_RERUN = seconds;
    }

    const std::vector<std::string>& Shown() const { return _serverWindows->Shown; }
    void ClearShown() { _serverWindows->Shown.clear(); }

    UserActionsByRules Rules;
    WindowsController* Windows = nullptr;
    std::vector<engine::json::Value> Logs;

private:
    engine::RoutineRunner _host{_application};
    std::shared_ptr<JournalServerWindows> _serverWindows = std::make_shared<JournalServerWindows>();
    engine::Disposable _added;
};

} // namespace test

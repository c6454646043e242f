#pragma once
// The chat screen's parts its template file cannot describe: the tabs'
// contents with their lists, the go-to bubble and the view factories with
// their view templates. Each part is added only where its node lacks it, so a
// template builder that brings its own parts keeps them.

#include <functional>
#include <string>

namespace engine {
class GameObject;
}
class TabPanel;
namespace engine {
class ScrollRect;
}

class ChatScreenLayout {
public:
    // The folder of the chat's view templates ("Windows/Chat/MyMessage", ...).
    static constexpr const char* VIEWS = "Windows/Chat/";

    static void Attach(engine::GameObject& root);
    // The node "inactiveTabPanel" as a bar of the tabs not shown, a tab per child, linked to the bar
    // "activeTabPanel" of the shown tab when the layout has one; null without the node.
    static TabPanel* InactiveTabBar(engine::GameObject& root);
    // Writes the localised text of key(index, tab) on every tab of both bars.
    static void LabelTabs(engine::GameObject& root, const std::function<std::string(int, const engine::GameObject&)>& key);
    // The node as a list laid out downwards from the top of its child "content"; null without the node.
    static engine::ScrollRect* ListAt(engine::GameObject& owner, const char* name);
};

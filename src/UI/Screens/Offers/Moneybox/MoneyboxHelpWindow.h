#pragma once
// Explains which actions fill a money box and by how much: one page per
// action group, each with its title and the amount it adds.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class MoneyboxPageSelector;

class MoneyboxHelpWindow : public AbstractWindow {
public:
    // Over the other windows, which stay as they are; none when it cannot open.
    static MoneyboxHelpWindow* Of(
        const std::string& personPath, const std::vector<int>& contents, const std::vector<std::string>& titles);

    // Fills only what both sides have: the count texts with "+N", the pages' first texts with the titles.
    void Init(const std::string& personPath, const std::vector<int>& contents, const std::vector<std::string>& titles);

    engine::Handle<MoneyboxPageSelector> selector;
    engine::Handle<engine::Image> person;
    std::vector<engine::GameObject*> pages;
    std::vector<engine::Handle<engine::Text>> counts;
    // The sentence over the pages that names the box they fill.
    engine::Handle<engine::Text> heading;

protected:
    void OnAwake() override;
    // The localisation key of that sentence; the crystal box's by default.
    virtual std::string HeadingKey() const;
};

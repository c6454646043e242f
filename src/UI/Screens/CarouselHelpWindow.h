#pragma once
// A help window of picture-and-text pages. This form shows the first page;
// paging through several comes with the feature screens' carousel help.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class CarouselHelpWindow : public AbstractWindow {
public:
    struct Page {
        std::string Picture;
        // A localisation key.
        std::string Text;
    };

    // Over the other windows, which stay as they are; none when it cannot open.
    static CarouselHelpWindow* Of(const std::string& personPath, const std::vector<Page>& pages);

    void Init(const std::string& personPath, const std::vector<Page>& pages);
    void HidePageControls();
    const std::vector<Page>& Pages() const { return _pages; }

protected:
    void OnAwake() override;

private:
    engine::Handle<engine::Image> _person;
    engine::Handle<engine::Image> _picture;
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::GameObject> _controls;
    std::vector<Page> _pages;
};

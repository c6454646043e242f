#pragma once
// The game's paged help: a character picture beside a carousel of picture
// and text pages, with a dot per page and arrows under them. The feature
// windows that own a help button build the pages and open it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Image;
class VerticalLayoutGroup;
} // namespace engine
class TutorCarouselAuto;
class WindowsController;

class CarouselHelpWindow : public AbstractWindow {
public:
    // A page: the picture's asset path and the text's localisation key.
    using Page = std::pair<std::string, std::string>;
    static constexpr const char* PAGE_TEMPLATE = "Windows/Help/CarouselHelpPage";
    static constexpr const char* DOT_TEMPLATE = "Windows/Help/CarouselHelpDot";
    // The bottom padding of the body once the controls are hidden.
    static constexpr float HIDDEN_CONTROLS_PADDING = 80;

    // Over the other windows, which stay as they are; none when it cannot open.
    // The character's name labels the picture's stand-in where there is no art.
    static CarouselHelpWindow* Of(
        const std::string& personPath, const std::vector<Page>& contents, const std::string& personName = {});
    // The character picture takes the size of the sprite it holds when the load returns.
    static CarouselHelpWindow* OfAutoSize(const std::string& personPath, const std::vector<Page>& contents);
    // The character picture takes the given size in the canvas's units.
    // The character's name labels the picture's stand-in where there is no
    // art; without one, the picture's file name does.
    static CarouselHelpWindow* OfSize(const std::string& personPath, const std::vector<Page>& contents, float width,
        float height, const std::string& personName = {});
    // The same on the given controller; Game::Windows() for none.
    static CarouselHelpWindow* Of(WindowsController* windows, const std::string& personPath, const std::vector<Page>& contents,
        const std::string& personName = {});
    static CarouselHelpWindow* OfSize(WindowsController* windows, const std::string& personPath,
        const std::vector<Page>& contents, float width, float height, const std::string& personName = {});

    // The run-time carousel on the node "carousel" below `root`: help pages
    // under its "pages", dots and arrows under `controls`; null without the node.
    static TutorCarouselAuto* MakeCarousel(engine::GameObject& root, engine::GameObject* controls);
    // The help pages' dot, one a page: a toggle that shows its "on" picture on the current page.
    static std::optional<engine::Template> DotTemplate();
    // The node "dots" below `controls`, its dots laid out in a centred line; null without it.
    static engine::GameObject* DotRow(engine::GameObject& controls);

    void Init(const std::string& personPath, const std::vector<Page>& contents, const std::string& personName = {});
    void InitAutoSize(const std::string& personPath, const std::vector<Page>& contents);
    void InitSize(const std::string& personPath, const std::vector<Page>& contents, float width, float height,
        const std::string& personName = {});
    void SetPersonSize(float width, float height);
    // No dots or arrows, and the body keeps a bottom padding of 80: for a single page.
    void HideControls();

    std::string ClassName() const override { return "CarouselHelpWindow"; }

    engine::Handle<TutorCarouselAuto> carousel;
    engine::Handle<engine::Image> person;
    engine::Handle<engine::GameObject> controls;
    engine::Handle<engine::VerticalLayoutGroup> vertLG;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    static WindowsController* Controller(WindowsController* windows);
};

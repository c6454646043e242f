#pragma once
// The buffs help: pages of a picture and a text, turned with two arrows, the
// page number under them. Each page is filled the first time it shows.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;

// One page of the buffs help.
struct BuffsTutorPage {
    engine::Handle<engine::GameObject> node;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> img;
    bool Inited = false;
};

class WindowsController;

class BuffsTutorWindow : public AbstractWindow {
public:
    // Over the open windows; null when refused.
    static BuffsTutorWindow* Of();
    // On the given controller; Game::Windows() for none.
    static BuffsTutorWindow* Of(WindowsController* windows);

    void Init();
    void PageLeft();
    void PageRight();

    std::string ClassName() const override { return "BuffsTutorWindow"; }

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> count;
    std::vector<BuffsTutorPage> pages;
    BasicButton* btnLeft = nullptr;
    BasicButton* btnRight = nullptr;
    int curPage = 0;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnHidePlaySound() override;

private:
    void DrawPage();
};

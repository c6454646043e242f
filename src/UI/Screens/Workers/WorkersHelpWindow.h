#pragma once
// The paged help of the workers house: a text and a picture per page, the
// page dots, and the previous and next buttons, which turn a page.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;
class Entity;
class WindowsController;

class WorkersHelpWindow : public AbstractWindow {
public:
    static constexpr const char* IMAGE_PREFIX = "img/workers/help/";

    // Over the open windows, none minimised; rejected when refused.
    static engine::Promise<WorkersHelpWindow*> Of(const Entity& entity, int page);
    static engine::Promise<WorkersHelpWindow*> Of(WindowsController& windows, const Entity& entity, int page);

    std::string ClassName() const override { return "WorkersHelpWindow"; }

    void Init(const Entity& entity, int page);
    // Ignored outside the pages.
    void SetPage(int index);
    void ChangePage(int direction);
    void ShowPage();
    int PageCount() const { return static_cast<int>(pageButtons.size()); }

    engine::Handle<engine::Image> pers;
    // Previous, then next.
    std::vector<engine::Handle<BasicButton>> navButtons;
    std::vector<engine::Handle<engine::Image>> pageButtons;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> image;
    // The header names the house the help is about.
    engine::Handle<engine::Text> title;
    std::string activePageImage = "img/workers/help/page_active";
    std::string disactivePageImage = "img/workers/help/page_inactive";
    int activeIndex = 0;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void TurnPage(int direction);

    std::shared_ptr<const ::Entity> _entity;
    engine::CompositeDisposable _clicks;
};

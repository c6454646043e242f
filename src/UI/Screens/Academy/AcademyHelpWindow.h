#pragma once
// The academy's help: five swipeable pages, each with a large picture and its
// caption, the page's own pictures and fixed texts, and a page counter. Any
// completed drag turns one page: forwards when the pointer ended left of where
// it began, else back.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class PageScroller;
class Text;
} // namespace engine
class BasicButton;

class AcademyHelpWindow : public AbstractWindow {
public:
    static constexpr int PAGES = 5;

    class Dragger : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
    public:
        engine::Handle<engine::PageScroller> pages;
        float startDrag = 0;

        void OnBeginDrag(engine::PointerEventData& eventData) override;
        void OnEndDrag(engine::PointerEventData& eventData) override;

    protected:
        void Awake() override;

    private:
        int _startPage = 0;
    };

    static void Of();

    std::string ClassName() const override { return "AcademyHelpWindow"; }
    void Init();
    void OnPanelChanged();
    void LoadPageImages(int page);
    void HandleButtonsVisibility();

    engine::Handle<engine::Text> header;
    engine::Handle<engine::Text> photoText;
    engine::Handle<engine::Text> headerValueText;
    std::vector<engine::Handle<engine::Text>> helpTexts;
    std::vector<engine::Handle<engine::Image>> images;
    engine::Handle<engine::Image> photo;
    engine::Handle<engine::PageScroller> pageScroller;
    engine::Handle<BasicButton> leftBtn;
    engine::Handle<BasicButton> rightBtn;
    // The picture paths last loaded into `photo` and into each of `images`.
    std::string photoPath;
    std::vector<std::string> imagePaths;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    // While the picture has no art, a tile with the page's title.
    void LoadInto(int index, const std::string& path);
    void LoadHelpPicture(engine::Image* image, const std::string& path);

    engine::CompositeDisposable _subscriptions;
};

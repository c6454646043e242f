#pragma once
// The zoo's album: a book of pages, two animal families a page (those of the
// animal bookmark, then those of the new-animals bookmark), each with its
// members and its completion reward.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class PageScroller;
class Text;
} // namespace engine
class BasicButton;
class ZooAnimalType;
struct BookPage;

class ZooBookWindow : public AbstractWindow {
public:
    // Over the top window, which is minimised; resolved when the book closes.
    static engine::Promise<void> Of();
    // The families of the animal bookmark, then those of the new-animals one, in catalogue order.
    static std::vector<std::shared_ptr<ZooAnimalType>> Families();

    engine::Handle<engine::Text> page;
    engine::Handle<BasicButton> leftBtn;
    engine::Handle<BasicButton> rightBtn;
    engine::Handle<engine::PageScroller> Carousel;

    void Init();
    void ShowPages();

    int CurPage() const { return curpage; }
    int MaxPage() const { return maxpage; }
    const std::vector<std::shared_ptr<BookPage>>& Pages() const { return Animals; }

protected:
    void OnAwake() override;

private:
    void BindLayout();

    int curpage = 0;
    int maxpage = 1;
    std::vector<std::shared_ptr<BookPage>> Animals;
    engine::CompositeDisposable _subscriptions;
};

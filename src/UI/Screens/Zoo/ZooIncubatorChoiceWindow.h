#pragma once
// The choice of the young animal the zoo incubator breeds next: one family a
// page (the animal bookmark's, then the new animals'), each young one with its
// growth time and a start button while it can be bred. A start is sent alone
// ("zooprodinit") and, once applied, the incubator window shows its growth.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class PageScroller;
class Text;
} // namespace engine
class BasicButton;
class ZooAnimalData;
class ZooAnimalType;
struct ChoicePage;

class ZooIncubatorChoiceWindow : public AbstractWindow {
public:
    // Over the top window, which is minimised; the pages start at the family's
    // own, or where the template starts without one. Resolved when it closes.
    static engine::Promise<void> Of(std::shared_ptr<ZooAnimalType> startZooAnimalType);

    engine::Handle<engine::Text> page;
    engine::Handle<engine::Text> Title;
    engine::Handle<BasicButton> leftBtn;
    engine::Handle<BasicButton> rightBtn;
    engine::Handle<engine::PageScroller> Carousel;

    void Init(const std::shared_ptr<ZooAnimalType>& startZooAnimalType);
    void ShowPages();
    // The start of a breeding of the animal chosen.
    void onInitCallback(const std::shared_ptr<ZooAnimalData>& zooAnimalData);
    // Resolved once the answer is applied.
    static engine::Promise<void> ZooProductionInit(int animalId);

    int CurPage() const { return curpage; }
    int MaxPage() const { return maxpage; }
    int StartZooPanel() const { return startZooPanel; }
    const std::vector<std::shared_ptr<ChoicePage>>& Pages() const { return Animals; }

protected:
    void OnAwake() override;

private:
    void AddPages();
    void WireArrows();

    int curpage = 0;
    int maxpage = 1;
    int startZooPanel = -1;
    std::vector<std::shared_ptr<ChoicePage>> Animals;
    engine::CompositeDisposable _subscriptions;
};

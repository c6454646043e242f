#pragma once
// The tutorial that leads the player to a missing item through the airship:
// once the airship window opens (and its own first-visit tutorial is over),
// the item-search tutorial window shows where the item goes.

#include "Tutors/ISearchItemTutor.h"

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <utility>

class AbstractWindow;
class Item;

class TutorAirshipSearchItem : public ISearchItemTutor {
public:
    explicit TutorAirshipSearchItem(std::shared_ptr<::Item> item) : item(std::move(item)) {}

    void Start() override;
    void Dispose() override;
    void OnWindowOpen(AbstractWindow* window);
    const std::shared_ptr<::Item>& SearchedItem() const { return item; }

private:
    std::shared_ptr<::Item> item;
    engine::Disposable _onWindowOpen;
    AliveGuard _alive;
};

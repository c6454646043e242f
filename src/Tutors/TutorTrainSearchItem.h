#pragma once
// The tutorial that leads the player to a missing item through the train: when
// the train order screen opens it shows where that item is ordered.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ISearchItemTutor.h"

#include "engine/core/Disposable.h"

#include <memory>

class AbstractWindow;
class Item;

class TutorTrainSearchItem : public ISearchItemTutor {
public:
    explicit TutorTrainSearchItem(std::shared_ptr<::Item> item);

    void Start() override;
    void Dispose() override;
    const std::shared_ptr<::Item>& SearchedItem() const { return _item; }

private:
    void OnWindowOpen(const AbstractWindow* window);

    std::shared_ptr<::Item> _item;
    engine::Disposable _onOpenWindow;
    AliveGuard _alive;
};

#pragma once
// The tutorial that leads the player to a missing item through the airship.

#include "Tutors/ISearchItemTutor.h"

#include <memory>
#include <utility>

class Item;

class TutorAirshipSearchItem : public ISearchItemTutor {
public:
    explicit TutorAirshipSearchItem(std::shared_ptr<::Item> item) : _item(std::move(item)) {}

    void Start() override {}
    void Dispose() override {}
    const std::shared_ptr<::Item>& SearchedItem() const { return _item; }

private:
    std::shared_ptr<::Item> _item;
};

#pragma once
// The tutorial that leads the player to a missing item through the train.

#include "Tutors/AbstractTutor.h"

#include <memory>
#include <utility>

class Item;

class TutorTrainSearchItem : public AbstractTutor {
public:
    explicit TutorTrainSearchItem(std::shared_ptr<::Item> item) : _item(std::move(item)) {}

    std::string ToString() const override { return "TutorTrainSearchItem"; }
    const std::shared_ptr<::Item>& SearchedItem() const { return _item; }

private:
    std::shared_ptr<::Item> _item;
};

#pragma once
// One wagon of the train: its boxes by id.

#include <map>
#include <memory>

class UserTrainOrder;

class UserTrainGroup {
public:
    explicit UserTrainGroup(int id) : Id(id) {}

    int Id;
    std::map<int, std::shared_ptr<UserTrainOrder>> Orders;

    // True for a wagon without boxes.
    bool IsCompleted() const;
    int Count() const { return static_cast<int>(Orders.size()); }
    int CompletedCount() const;
};

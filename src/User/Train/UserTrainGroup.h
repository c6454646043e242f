#pragma once
// One wagon of the train: its boxes by id.

#include <map>
#include <memory>

class UserTrainOrder;
class UserTrainOrders;

class UserTrainGroup {
public:
    explicit UserTrainGroup(int id, UserTrainOrders* trainOrders = nullptr) : Id(id), TrainOrders(trainOrders) {}

    // −1 after Clear.
    int Id;
    // The owning train; null after Clear.
    UserTrainOrders* TrainOrders;
    std::map<int, std::shared_ptr<UserTrainOrder>> Orders;

    // True for a wagon without boxes.
    bool IsCompleted() const;
    int Count() const { return static_cast<int>(Orders.size()); }
    int CompletedCount() const;
    // Empties the wagon and drops its link to the train.
    void Clear();
};

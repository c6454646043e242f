#pragma once
// A task that ends once its object has come out of the clouds, so the
// character can walk to it.

#include "Static/Story/Quests/LocationTask.h"

#include <string_view>

class GoToObjectTask : public LocationTask {
public:
    static constexpr std::string_view TYPE = "go_to";
    static constexpr std::string_view NAME = "Идти до";
    static constexpr std::string_view DESC = "Ждёт, пока персонаж сможет дойти до объекта";

    ~GoToObjectTask() override;

    const ActionType& Type() const override;
    // At once without the object or its cloud component.
    engine::Promise<void> Execute() override;
    bool CanGetHelp() const override { return true; }
    void GetHelp() override;
    ::MapObject* TaskMapObject() const { return MapObject(); }
    void Dispose() override;

private:
    engine::Disposable _observer;
    engine::Promise<void> _cloudPromise;
};

#pragma once
// What every player quest task answers to the quest screens: its need and
// progress, whether it is done, its help, icon and text. The base answers
// "nothing": the task models override what they have.

#include <memory>
#include <string>

class Item;

class UserTaskAbstract {
public:
    virtual ~UserTaskAbstract() = default;

    virtual int Id() const { return 0; }
    virtual int Need() const { return 1; }
    virtual int Progress() const { return 0; }
    virtual bool IsCompleted() const { return Progress() >= Need(); }
    virtual bool CanGetHelp() const { return false; }
    // Leads the player to where the task is done.
    virtual void GetHelp() {}
    virtual std::string IconAddressableName() const { return {}; }
    virtual std::string Description() const { return {}; }
    // The item the task's picture shows while it has no art, where the kind
    // knows one (a contract's product); none shows the task by its text.
    virtual std::shared_ptr<Item> IconStandInItem() const { return nullptr; }
};

#pragma once
// What the online bonus window reads of the online-bonus offer: its chain of
// timed reward boxes and the progress of the time spent online.

#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IOnlineBonusOffer {
public:
    // One box of the chain; tasks come in order of their time, with ids from 1.
    class Task {
    public:
        virtual ~Task() = default;
        // Status "end": opened.
        virtual void SetOpened() = 0;
        // Shows the box's reward in the reward window and hands it over.
        virtual engine::Promise<void> GetReward() = 0;

        bool IsActive() const { return Status == "active"; }
        bool IsComplete() const { return Status == "end"; }

        int Id = 0;
        // "active": reached and not opened; "end": opened; anything else: closed.
        std::string Status;
        // Seconds online the box needs.
        std::int64_t NeedTime = 0;
        std::vector<ItemCount> Reward;
        bool ActivateViewed = false;
    };

    virtual ~IOnlineBonusOffer() = default;

    virtual const std::vector<std::shared_ptr<Task>>& Tasks() const = 0;
    // Seconds online since the offer's start; 0 once everything is complete.
    virtual std::int64_t OnlineTime() const = 0;
    virtual std::int64_t TotalTime() const = 0;
    virtual int MaxProgress() const = 0;
    virtual float OpenProgress() const = 0;
    virtual int OpenIntegerProgress() const = 0;
    virtual bool IsAllComplete() const = 0;
    virtual std::int64_t TimeLeft() const = 0;
    virtual std::string GetFilePath(const std::string& name) const = 0;

    // Raised whenever a task changes or the server updates the offer.
    engine::Event<> Updated;
};

#pragma once
// A visitor of the own farm as the order panels and the visitors' controller
// see it: where it is in its visit, and the steps of that visit.

class IMapObjectPersOrder {
public:
    // 0 until the visitor enters or is placed.
    enum class State { IN = 1, STAY = 2, OUT = 3 };

    virtual ~IMapObjectPersOrder() = default;

    virtual State GetCurrentState() const = 0;
    // The visitor's reward without an advert; it leaves once paid.
    virtual void GetReward() = 0;
    virtual void ComeIn() = 0;
    // Sends the visitor away; false when there is nothing to refuse.
    virtual bool Remove() = 0;
    virtual void StayOnRandomPosition() = 0;
    virtual void StartStaying() = 0;
    // Closes the bubble now shown; the bubble loop draws it again later.
    virtual void RemoveAlarm() = 0;
};

#pragma once
// What the offered and the active record of an estate order share: the order's
// id, score, needed count, task and flights offer, and whether it changed
// since it was last shown.

#include <memory>

class UserEstateBuyData;
class UserEstateJSONOrder;
struct ServerEstateOrder;

class UserEstateOrderDataBase {
public:
    explicit UserEstateOrderDataBase(int slotId);
    virtual ~UserEstateOrderDataBase();

    virtual int Id() const { return _id; }
    virtual void SetId(int id) { _id = id; }
    virtual int ScoreReward() const { return _scoreReward; }
    virtual void SetScoreReward(int score) { _scoreReward = score; }
    virtual int NeedCompleteCnt() const { return _needCompleteCnt; }
    virtual void SetNeedCompleteCnt(int count) { _needCompleteCnt = count; }
    virtual const std::shared_ptr<UserEstateBuyData>& BuyData() const { return _buyData; }
    virtual void SetBuyData(std::shared_ptr<UserEstateBuyData> buyData) { _buyData = std::move(buyData); }
    virtual bool IsDirty() const { return _isDirty; }
    virtual void SetIsDirty(bool dirty) { _isDirty = dirty; }
    // Only a record with "data" changes anything here; it always marks the record changed.
    virtual void Update(const ServerEstateOrder& data);

    bool HasData() const { return Id() > 0; }
    void Fresh() { SetIsDirty(false); }

    int SlotId = 0;
    // Never none: an empty base kind until a task arrives.
    std::shared_ptr<UserEstateJSONOrder> OrderData;

private:
    int _id = 0;
    int _scoreReward = 0;
    int _needCompleteCnt = 0;
    std::shared_ptr<UserEstateBuyData> _buyData;
    bool _isDirty = true;
};

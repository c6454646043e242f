#pragma once
// An item-search tutorial: it lives in the controller's own slot, apart from
// the running tutorials.

class ISearchItemTutor {
public:
    virtual ~ISearchItemTutor() = default;

    virtual void Start() = 0;
    virtual void Dispose() = 0;
};

#pragma once
// The base of every hint class that shows data of type T: filling stores the
// data and fades the hint in, and a change of language fills it again unless
// it is closing.

#include "Localization/GameLocalization.h"
#include "UI/Hints/HintBase.h"

#include "engine/core/Disposable.h"

template <class T>
class HintGeneric : public HintBase {
public:
    const T& Data() const { return _data; }

    // Classes fill their views, then call this step.
    virtual void SetData(T data)
    {
        _data = std::move(data);
        TweenAppear();
    }

protected:
    void Awake() final
    {
        HintBase::Awake();
        _localeSubscription = GameLocalization::OnChangeLocaleEvent.Subscribe([this] { OnChangeLocale(); });
        OnAwake();
    }
    virtual void OnAwake() {}
    void OnOnDestroy() override
    {
        HintBase::OnOnDestroy();
        _localeSubscription.Dispose();
    }

    T _data{};

private:
    // A refill fades in, which would stop a closing hint's fade out and keep it for good.
    void OnChangeLocale()
    {
        if (!IsClosing) {
            SetData(_data);
        }
    }

    engine::Disposable _localeSubscription;
};

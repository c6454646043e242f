#pragma once
// What a login kind tells the adapter that owns it when its sign-in state changes.

class AbstractSocialAdapter;

class IMultiAdapter {
public:
    virtual ~IMultiAdapter() = default;
    virtual void OnLogin(AbstractSocialAdapter& adapter) = 0;
    virtual void OnLogout(AbstractSocialAdapter& adapter) = 0;
};

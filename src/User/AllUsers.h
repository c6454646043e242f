#pragma once
// The cache of other players' data by uid, and the current player once the
// first player-info answer made it.

#include <map>
#include <memory>
#include <string>

class UserData;

class AllUsers {
public:
    // The current player joins the cache.
    void Init(const std::shared_ptr<UserData>& current);
    bool Contains(const std::string& uid) const { return _all.contains(uid); }
    // Frees every cached player and forgets them.
    void Dispose();

private:
    std::map<std::string, std::shared_ptr<UserData>> _all;
};

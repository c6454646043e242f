#include "User/AllUsers.h"

#include "User/UserData.h"

void AllUsers::Init(const std::shared_ptr<UserData>& current) { _all[current->Uid()] = current; }

void AllUsers::Dispose() { _all.clear(); }

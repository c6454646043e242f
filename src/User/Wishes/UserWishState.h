#pragma once
// Where a wish stands: posted, helped by a friend, or gone.

enum class UserWishState { Removed = 0, Sended = 1, Helped = 2 };

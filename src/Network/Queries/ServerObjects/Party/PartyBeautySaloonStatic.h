#pragma once
// The beauty salon's catalogue. Least form: made when its file arrives, it
// reads nothing of it yet; the beauty salon's model fills it.

class PartyBeautySaloonStatic {};

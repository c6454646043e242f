#pragma once
// The rate-us flow's controller; making it starts nothing.

class RateUsController {
public:
    virtual ~RateUsController() = default;
};

#pragma once
// The local date and time the game reads (the daily gifts count calendar days), injectable so
// tests and scripts choose the day.
#include "platform/date_time.h"

namespace sk {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// The device's own clock, in its time zone.
class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

// A date and time that stays where it is set.
class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime t = {}) : t_(t) {}
    DateTime now() const override { return t_; }
    void set(DateTime t) { t_ = t; }

private:
    DateTime t_;
};

}  // namespace sk

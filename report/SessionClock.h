#pragma once

#include <chrono>

// The time as the session's record tells it; tests set their own.
class TSessionClock {
public:
    virtual ~TSessionClock() = default;

    // The time since a fixed moment, which never goes back.
    virtual std::chrono::milliseconds Elapsed() const = 0;
    // The local time of day, since midnight.
    virtual std::chrono::seconds TimeOfDay() const = 0;
};

// The machine's clocks: a steady one, and the local time of day.
class TSystemClock final : public TSessionClock {
public:
    std::chrono::milliseconds Elapsed() const override;
    std::chrono::seconds TimeOfDay() const override;
};

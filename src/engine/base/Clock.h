// Clock — the one source of wall time. Nothing else reads the system clock.
//
// It starts at the system time and then moves only when told: the program's loop advances it by
// elapsed time, tests set and step it.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    static Clock&       shared();

    // reading
    double              now() const { return now_; }                       // Unix seconds
    int64_t             unixSeconds() const;                               // floor of now()
    std::tm             localTime() const;                                 // in the process's time zone

    // moving
    void                set(double unixSeconds) { now_ = unixSeconds; }
    void                advance(double seconds) { now_ += seconds; }

private:
                        Clock();
    double              now_;
};

} // namespace engine

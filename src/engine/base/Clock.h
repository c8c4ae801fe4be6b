// Clock — the one source of wall time. Nothing else reads the system clock.
//
// The Unix time starts at the system time and then moves only when told: a window's loop advances
// it by the real time that passed, a headless loop by game time, tests set and step it. Beside it
// runs the real time, steady and counting a system sleep, that a window's loop measures frames
// with; a test puts a source of its own in its place so it can stall without sleeping.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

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

    // the real time that passes, in seconds from an arbitrary start
    double              realSeconds() const;
    void                setRealSource(std::function<double()> source);    // empty: the system's

private:
                        Clock();
    double              now_;
    std::function<double()> realSource_;
};

} // namespace engine

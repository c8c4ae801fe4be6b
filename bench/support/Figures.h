// Figures — medians of repeated timings, and each benchmark's figures printed beside their targets.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

// the middle of the values (the mean of the two middle ones for an even count); 0 for none
double                  Median(std::vector<double> values);

// the milliseconds fn takes on the steady clock
template <typename Fn>
double MillisecondsOf(Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// the wall and the processor time fn takes, the latter summed over every thread of the process
// (llvmpipe draws on threads of its own)
struct Spent {
    double              wallMs = 0;
    double              cpuMs = 0;
};
double                  ProcessCpuMilliseconds();
template <typename Fn>
Spent SpentOn(Fn&& fn) {
    const double cpu = ProcessCpuMilliseconds();
    const double wall = MillisecondsOf(fn);
    return {wall, ProcessCpuMilliseconds() - cpu};
}

// The figures of one benchmark line: each as a counter with its target beside it, and a label
// that says "ok" or names the figures that miss.
class Scorecard {
public:
    explicit                Scorecard(benchmark::State& state) : state_(state) {}

    // atMost: the figure passes when it is at most the target (else when it is at least the target)
    void                    figure(const std::string& name, double value, double target, bool atMost = true);
    // a figure with no target of its own
    void                    info(const std::string& name, double value);

private:
    benchmark::State&       state_;
    std::string             missed_;
};

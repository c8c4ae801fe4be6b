/*
 * Boils timings down to a median and writes each figure into the benchmark's counters, keeping a
 * running label of the misses.
 */
#include "Figures.h"

#include <algorithm>
#include <ctime>

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const std::size_t mid = values.size() / 2;
    // A partial sort is enough: everything before mid ends up no larger than it, so the lower
    // middle is the largest of that part. For {4, 1, 3, 2}, upper is 3 and lower 2, giving 2.5.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid), values.end());
    const double upper = values[mid];
    if (values.size() % 2 == 1) return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid));
    return (lower + upper) / 2;
}

double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Scorecard::figure(const std::string& name, double value, double target, bool atMost) {
    state_.counters[name] = value;
    state_.counters[name + "_target"] = target;
    if (atMost ? value > target : value < target) missed_ += (missed_.empty() ? "MISSED " : ", ") + name;
    state_.SetLabel(missed_.empty() ? "ok" : missed_);
}

void Scorecard::info(const std::string& name, double value) { state_.counters[name] = value; }

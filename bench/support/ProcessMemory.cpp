/*
 * Reads memory figures from the kernel's status text for this process, and gets the same kind of
 * figures for a bare program by running it and parsing the four numbers it prints. Failure shows
 * as 0 from the readers and as ok being false in a floor.
 */
#include "ProcessMemory.h"

#include "support/ChildProcess.h"
#include "support/Figures.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// a "Key:   1234 kB" line of /proc/self/status, in megabytes (of 2^20 bytes); 0 when absent
double StatusMegabytes(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        // Matches only at the start of the line, and the colon keeps a key from matching a longer
        // one that begins with it.
        if (line.rfind(key + ":", 0) != 0) continue;
        std::istringstream fields(line.substr(key.size() + 1));
        double kilobytes = 0;
        fields >> kilobytes;
        // 204800 kB gives 200.
        return kilobytes / 1024;
    }
    return 0;
}

} // namespace

double ResidentMegabytes() { return StatusMegabytes("VmRSS"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM"); }
double AnonymousMegabytes() { return StatusMegabytes("RssAnon"); }

MemoryFloor MeasureMemoryFloor(FloorKind kind) {
    MemoryFloor floor;
    // beside this benchmark, in the same build folder
    const std::string command = "'" + ProgramBeside("bench_memory_floor") + "' --child " +
                                (kind == FloorKind::Screen ? "screen" : "window");
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) return floor;
    floor.ok = std::fscanf(out, "%lf %lf %lf %lf", &floor.peakMb, &floor.steadyMb, &floor.anonymousMb,
                           &floor.rendererMb) == 4;
    // pclose stands first so that it runs even when the numbers could not be read; it waits for
    // the child and yields its exit status. Four numbers from a program that then failed do not
    // count.
    floor.ok = ::pclose(out) == 0 && floor.ok;
    return floor;
}

// Each figure takes its own median, so the result may mix runs: peaks of 10, 30 and 20 give 20,
// whichever run the steady figure comes from. One failed run makes the whole floor not ok.
MemoryFloor MedianFloor(const MemoryFloor& a, const MemoryFloor& b, const MemoryFloor& c) {
    return {.peakMb = Median({a.peakMb, b.peakMb, c.peakMb}),
            .steadyMb = Median({a.steadyMb, b.steadyMb, c.steadyMb}),
            .anonymousMb = Median({a.anonymousMb, b.anonymousMb, c.anonymousMb}),
            .rendererMb = Median({a.rendererMb, b.rendererMb, c.rendererMb}),
            .ok = a.ok && b.ok && c.ok};
}

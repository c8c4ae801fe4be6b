// ProcessMemory — this process's resident memory, now and at its peak, from /proc/self/status, and
// the floor under it: the bare program of bench_memory_floor, run as a process of its own.
#pragma once

double                  ResidentMegabytes();        // VmRSS
double                  PeakResidentMegabytes();    // VmHWM
double                  AnonymousMegabytes();       // RssAnon: what no file backs (heaps, textures, buffers)

// what the bare program drawing the game's field frame in the game's window holds
struct MemoryFloor {
    double              peakMb = 0;
    double              steadyMb = 0;               // resident once the frame is up
    double              anonymousMb = 0;            // of which no file backs
    bool                ok = false;
};
MemoryFloor             MeasureMemoryFloor();       // one run of bench_memory_floor --child
MemoryFloor             MedianFloor(const MemoryFloor& a, const MemoryFloor& b, const MemoryFloor& c);

// ProcessMemory — this process's resident memory, now and at its peak, from /proc/self/status, and
// the floor under it: the bare program of bench_memory_floor, run as a process of its own.
#pragma once

double                  ResidentMegabytes();        // VmRSS
double                  PeakResidentMegabytes();    // VmHWM
double                  AnonymousMegabytes();       // RssAnon: what no file backs (heaps, textures, buffers)

// how the bare program draws the game's field frame: as a window no larger than the screen is
// drawn (straight into it), or as headless frames are (into the 788 x 1400 screen target)
enum class FloorKind { Window, Screen };

// what the bare program drawing the game's field frame in the game's window holds
struct MemoryFloor {
    double              peakMb = 0;
    double              steadyMb = 0;               // resident once the frame is up
    double              anonymousMb = 0;            // of which no file backs
    double              rendererMb = 0;             // the peak once the renderer alone is made
    bool                ok = false;
};
MemoryFloor             MeasureMemoryFloor(FloorKind kind);   // one run of bench_memory_floor --child
MemoryFloor             MedianFloor(const MemoryFloor& a, const MemoryFloor& b, const MemoryFloor& c);

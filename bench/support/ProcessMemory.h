// ProcessMemory — this process's resident memory, now and at its peak, from /proc/self/status.
#pragma once

double                  ResidentMegabytes();        // VmRSS
double                  PeakResidentMegabytes();    // VmHWM

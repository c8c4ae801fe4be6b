// OneThread — a benchmark program run again with llvmpipe on one thread (LP_NUM_THREADS=1, which
// the driver reads when it loads), as one core draws.
#pragma once

#include <string>
#include <vector>

// whether this process is that run
bool                    OnOneThread();
// the benchmark's name for this run: name + "/one_thread" or "/all_threads"
std::string             ThreadsName(const std::string& name);
// runs this program again on one thread with `argv` (taken before the benchmark library removes
// its flags); a JSON output the arguments name gets ".one_thread" before its extension, so the two
// runs' figures are both kept. Its exit status (1 when it could not be run).
int                     RunAgainOnOneThread(const std::vector<std::string>& argv);

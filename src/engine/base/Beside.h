// Beside — work handed to a thread of its own through std::async, or, where the program has no
// threads (a page built without them), done at once on the caller's. Either way the future is
// ready once the work is done.
#pragma once

#include <future>
#include <utility>

namespace engine {

template <class Work>
auto runBeside(Work work) -> std::future<decltype(work())> {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    auto result = std::async(std::launch::deferred, std::move(work));
    result.wait();
    return result;
#else
    return std::async(std::launch::async, std::move(work));
#endif
}

} // namespace engine

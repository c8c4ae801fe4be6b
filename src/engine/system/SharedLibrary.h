// SharedLibrary — a library opened by name while the program runs, and calls bound from it.
//
// For libraries the program may never need, or needs only once it is up: linked in, the system
// loads and binds them, and all they bring, before main.
#pragma once

#include <string>

namespace engine {

class SharedLibrary {
public:
    explicit            SharedLibrary(const char* name);   // opened now; error() says why not
                        ~SharedLibrary();
                        SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary&      operator=(const SharedLibrary&) = delete;

    // the library is open, and every call bound so far was found
    bool                ok() const { return handle_ && error_.empty(); }
    const std::string&  error() const { return error_; }

    // `call` set to the library's `symbol`; false when it has none (the first such is the error)
    template <class Call>
    bool                bind(const char* symbol, Call& call) {
        call = reinterpret_cast<Call>(find(symbol));
        return call != nullptr;
    }

private:
    void*               find(const char* symbol);

    const std::string   name_;
    void*               handle_ = nullptr;
    std::string         error_;
};

} // namespace engine

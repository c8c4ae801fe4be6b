// Ref — intrusive reference counting, the autorelease pool and RefPtr.
//
// Objects are born with one reference. `create()` functions hand that reference to the pool,
// which drops it at the end of the frame; whoever keeps the object retains it first.
#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    // counting
    void            retain() { ++refCount_; }
    void            release() {      // deletes the object when the count reaches zero
        assert(refCount_ > 0);
        if (--refCount_ == 0) delete this;
    }
    Ref*            autorelease();   // the pool releases it once when it drains
    unsigned        getReferenceCount() const { return refCount_; }

protected:
                    Ref() = default;
    virtual         ~Ref();
                    Ref(const Ref&) = delete;
    Ref&            operator=(const Ref&) = delete;

private:
    unsigned        refCount_ = 1;
};

class AutoreleasePool {
public:
    // the one pool, drained by the director at the end of every frame
    static AutoreleasePool& shared();

    void            add(Ref* object);
    void            drain();
    std::size_t     size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;     // the batch being released; kept for its capacity
};

// A retained reference for C++ owners.
template <class T>
class RefPtr {
public:
                    RefPtr() = default;
                    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
                    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
                    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
                    ~RefPtr() { if (p_) p_->release(); }

    RefPtr&         operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }
    void            reset(T* p = nullptr) { *this = RefPtr(p); }

    T*              get() const { return p_; }
    T*              operator->() const { return p_; }
    T&              operator*() const { return *p_; }
    explicit        operator bool() const { return p_ != nullptr; }
    bool            operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool            operator==(const T* o) const { return p_ == o; }

private:
    T*              p_ = nullptr;
};

} // namespace engine

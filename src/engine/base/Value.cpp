/*
 * Implements the factories of the boxed values and the reference counting of the two containers.
 * Each create hands its new object to the autorelease pool, so a caller that wants to keep it must
 * retain it or put it in a container. Array and Dictionary store raw pointers and pair one retain
 * on the way in with one release on the way out. They take an entry out of their storage before
 * releasing it, since that release may run a destructor that comes back to the container.
 */
#include "engine/base/Value.h"

#include "engine/base/Saturate.h"

#include <algorithm>

namespace engine {

namespace {

template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

void retainIfAny(Ref* object) { if (object) object->retain(); }
void releaseIfAny(Ref* object) { if (object) object->release(); }

} // namespace

// The int half saturates: 3e9 is kept as 3e9 in the double and as 2147483647 in the int, where a
// plain cast would be undefined.
Number* Number::create(double value) { return autoreleased(new Number(value, saturate<int>(value))); }
Number* Number::createInt(int value) { return autoreleased(new Number(value, value)); }

Boolean* Boolean::create(bool value) { return autoreleased(new Boolean(value)); }

String* String::create(std::string value) { return autoreleased(new String(std::move(value))); }

// --- Array ---

Array* Array::create() { return autoreleased(new Array()); }

Array::~Array() { removeAllObjects(); }

void Array::addObject(Ref* object) {
    retainIfAny(object);
    items_.push_back(object);
}

void Array::removeObjectAtIndex(std::size_t i) {
    if (i >= items_.size()) return;
    Ref* const removed = items_[i];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
    releaseIfAny(removed);
}

void Array::removeAllObjects() {
    // release after clearing: a destructor run by a release may look at this array
    std::vector<Ref*> old;
    old.swap(items_);
    for (Ref* object : old) releaseIfAny(object);
}

// --- Dictionary ---

Dictionary* Dictionary::create() { return autoreleased(new Dictionary()); }

Dictionary::~Dictionary() { removeAllObjects(); }

bool Dictionary::hasKey(std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
}

// A stored null and an absent key both give null here; hasKey tells them apart.
Ref* Dictionary::objectForKey(std::string_view key) const {
    for (const Entry& e : entries_)
        if (e.first == key) return e.second;
    return nullptr;
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& e : entries_) keys.push_back(e.first);
    return keys;
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    // retain first: replacing a value with itself must not free it
    retainIfAny(object);
    for (Entry& e : entries_) {
        if (e.first == key) {
            Ref* const old = std::exchange(e.second, object);
            releaseIfAny(old);
            return;
        }
    }
    // Reached only when no entry matched, so a key occurs at most once and the other methods may
    // stop at their first match.
    entries_.emplace_back(key, object);
}

void Dictionary::removeObjectForKey(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->first == key) {
            Ref* const removed = it->second;
            entries_.erase(it);
            releaseIfAny(removed);
            return;
        }
    }
}

void Dictionary::removeAllObjects() {
    std::vector<Entry> old;
    old.swap(entries_);
    for (Entry& e : old) releaseIfAny(e.second);
}

} // namespace engine

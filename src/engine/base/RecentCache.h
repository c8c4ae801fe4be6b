// RecentCache — values by key, kept while they are asked for: two rounds of `perRound` values,
// the older round dropped as a new one fills. A value found in the older round moves up, so what
// is asked for again and again stays, and what is asked for once goes after two rounds.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

template <class Value>
class RecentCache {
public:
    explicit            RecentCache(std::size_t perRound) : perRound_(perRound) {}

    // lookup: the value kept for `key`, or null; valid until the cache next changes
    Value*              find(const std::string& key) {
        if (auto it = recent_.find(key); it != recent_.end()) return &it->second;
        auto it = older_.find(key);
        if (it == older_.end()) return nullptr;
        Value value = std::move(it->second);
        older_.erase(it);
        return &keep(key, std::move(value));
    }

    // keeping: `value` under `key` from now on (a new round begins when this one is full)
    Value&              keep(std::string key, Value value) {
        if (recent_.size() >= perRound_) older_ = std::exchange(recent_, {});
        return recent_.insert_or_assign(std::move(key), std::move(value)).first->second;
    }
    void                clear() {
        recent_.clear();
        older_.clear();
    }
    std::size_t         size() const { return recent_.size() + older_.size(); }

private:
    std::size_t         perRound_;
    std::unordered_map<std::string, Value> recent_;   // this round's
    std::unordered_map<std::string, Value> older_;    // the last round's
};

} // namespace engine

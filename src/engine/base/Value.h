// Value objects — boxed number, boolean and string, the array and the string-keyed dictionary.
//
// All are Refs; containers retain what they hold. `create` returns an autoreleased object.
#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A number keeps a double and an int: from an int both are that int; from a double the int is
// the double truncated toward zero (clamped to the int range).
class Number : public Ref {
public:
    static Number*      create(double value);
    static Number*      createInt(int value);

    double              getDoubleValue() const { return double_; }
    int                 getIntValue() const { return int_; }

private:
                        Number(double d, int i) : double_(d), int_(i) {}
    double              double_;
    int                 int_;
};

class Boolean : public Ref {
public:
    static Boolean*     create(bool value);
    bool                getValue() const { return value_; }

private:
    explicit            Boolean(bool v) : value_(v) {}
    bool                value_;
};

class String : public Ref {
public:
    static String*      create(std::string value);
    const std::string&  getString() const { return value_; }

private:
    explicit            String(std::string v) : value_(std::move(v)) {}
    std::string         value_;
};

// An ordered list; a null entry stands for JSON null.
class Array : public Ref {
public:
    static Array*       create();

    // reading
    std::size_t         count() const { return items_.size(); }
    Ref*                getObjectAtIndex(std::size_t i) const { return items_.at(i); }
    auto                begin() const { return items_.begin(); }
    auto                end() const { return items_.end(); }

    // changing
    void                addObject(Ref* object);
    void                removeObjectAtIndex(std::size_t i);
    void                removeAllObjects();

                        ~Array() override;
private:
                        Array() = default;
    std::vector<Ref*>   items_;
};

// String keys in insertion order (so printed JSON is stable); a null value stands for JSON null.
class Dictionary : public Ref {
public:
    using Entry = std::pair<std::string, Ref*>;

    static Dictionary*  create();

    // reading
    std::size_t         count() const { return entries_.size(); }
    bool                hasKey(std::string_view key) const;
    Ref*                objectForKey(std::string_view key) const;   // null when absent
    std::vector<std::string> allKeys() const;
    auto                begin() const { return entries_.begin(); }
    auto                end() const { return entries_.end(); }

    // changing: setting an existing key replaces its value in place
    void                setObject(Ref* object, const std::string& key);
    void                removeObjectForKey(std::string_view key);
    void                removeAllObjects();

                        ~Dictionary() override;
private:
                        Dictionary() = default;
    std::vector<Entry>  entries_;
};

} // namespace engine

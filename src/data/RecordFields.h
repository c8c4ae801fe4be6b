// RecordFields — a record's (or list item's) stored keys as a table of typed members, so one
// helper reads and writes every record the same way. The defaults live with the fields.
#pragma once

#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

namespace engine { class Dictionary; }

// what play can make, for the checks of a copy that comes from outside: counts that never go below
// zero, amounts of coins far beyond any real balance, texts of a player id's size
inline constexpr double kMaxCount = INT_MAX;
inline constexpr double kMaxAmount = 1e30;
inline constexpr std::size_t kMaxTextLength = 256;

template <class Owner>
struct RecordField {
    // int64_t: Unix times, which pass 32 bits in 2038
    using Member = std::variant<int Owner::*, int64_t Owner::*, double Owner::*, bool Owner::*, std::string Owner::*>;

    const char*     key;
    Member          member;
    // the numbers play can make (a text is at most kMaxTextLength long)
    double          low = -std::numeric_limits<double>::max();
    double          high = std::numeric_limits<double>::max();
};

// dictionary -> fields with the typed getters; a key that is missing (an older store, a partial
// copy) or of another kind takes its value from defaults
template <class Owner, std::size_t N>
void ReadFields(Owner& owner, const RecordField<Owner> (&fields)[N], engine::Dictionary* dic, const Owner& defaults);
// fields -> dictionary with the typed setters, in table order
template <class Owner, std::size_t N>
void WriteFields(const Owner& owner, const RecordField<Owner> (&fields)[N], engine::Dictionary* dic);

// checking a stored dictionary: the field's key is there with a value of its kind (a number, a
// boolean or a text; null is none of them); every key of the table that it holds is of its kind;
// how many of the keys it holds
template <class Owner>
bool FieldFits(const RecordField<Owner>& field, const engine::Dictionary* dic);
template <class Owner, std::size_t N>
bool FieldsFit(const RecordField<Owner> (&fields)[N], engine::Dictionary* dic);
// a copy from outside: every key of the table that it holds is finite and within its field's
// limits, every text short enough
template <class Owner, std::size_t N>
bool FieldsWithinPlay(const RecordField<Owner> (&fields)[N], engine::Dictionary* dic);
template <class Owner, std::size_t N>
int CountFieldsIn(const RecordField<Owner> (&fields)[N], engine::Dictionary* dic);

#include "data/RecordFields.inl"

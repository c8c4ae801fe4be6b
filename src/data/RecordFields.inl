// Bodies of the RecordFields helpers (templates, so they live with the header).
#pragma once

#include "common/OrvikCommon.h"
#include "data/WholeNumbers.h"

#include <type_traits>

template <class Owner, std::size_t N>
void ReadFields(Owner& owner, const RecordField<Owner> (&fields)[N], engine::Dictionary* dic) {
    OrvikCommon* const common = OrvikCommon::getInstance();
    for (const RecordField<Owner>& field : fields) {
        std::visit([&](auto member) {
            using T = std::remove_reference_t<decltype(owner.*member)>;
            T& value = owner.*member;
            if constexpr (std::is_same_v<T, int>) value = common->GetIntFromDictionary(field.key, dic);
            else if constexpr (std::is_same_v<T, int64_t>) value = GetWholeFromDictionary(field.key, dic);
            else if constexpr (std::is_same_v<T, double>) value = common->GetDoubleFromDictionary(field.key, dic);
            else if constexpr (std::is_same_v<T, bool>) value = common->GetBoolFromDictionary(field.key, dic);
            else value = common->GetStringFromDictionary(field.key, dic);
        }, field.member);
    }
}

template <class Owner, std::size_t N>
void WriteFields(const Owner& owner, const RecordField<Owner> (&fields)[N], engine::Dictionary* dic) {
    OrvikCommon* const common = OrvikCommon::getInstance();
    for (const RecordField<Owner>& field : fields) {
        std::visit([&](auto member) {
            using T = std::remove_cvref_t<decltype(owner.*member)>;
            if constexpr (std::is_same_v<T, int>) common->SetIntForDictionary(field.key, owner.*member, dic);
            else if constexpr (std::is_same_v<T, int64_t>) SetWholeForDictionary(field.key, owner.*member, dic);
            else if constexpr (std::is_same_v<T, double>) common->SetDoubleForDictionary(field.key, owner.*member, dic);
            else if constexpr (std::is_same_v<T, bool>) common->SetBoolForDictionary(field.key, owner.*member, dic);
            else common->SetStringForDictionary(field.key, owner.*member, dic);
        }, field.member);
    }
}

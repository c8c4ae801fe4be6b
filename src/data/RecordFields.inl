// Bodies of the RecordFields helpers (templates, so they live with the header).
#pragma once

#include "common/OrvikCommon.h"
#include "data/WholeNumbers.h"
#include "engine/base/Value.h"

#include <cmath>
#include <type_traits>

template <class Owner, std::size_t N>
void ReadFields(Owner& owner, const RecordField<Owner> (&fields)[N], engine::Dictionary* dic, const Owner& defaults) {
    OrvikCommon* const common = OrvikCommon::getInstance();
    for (const RecordField<Owner>& field : fields) {
        std::visit([&](auto member) {
            using T = std::remove_reference_t<decltype(owner.*member)>;
            T& value = owner.*member;
            if (!FieldFits(field, dic)) value = defaults.*member;
            else if constexpr (std::is_same_v<T, int>) value = common->GetIntFromDictionary(field.key, dic);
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

template <class Owner>
bool FieldFits(const RecordField<Owner>& field, const engine::Dictionary* dic) {
    const engine::Ref* value = dic ? dic->objectForKey(field.key) : nullptr;
    if (!value) return false;
    return std::visit([&](auto member) {
        using T = std::remove_cvref_t<decltype(std::declval<Owner&>().*member)>;
        if constexpr (std::is_same_v<T, bool>) return dynamic_cast<const engine::Boolean*>(value) != nullptr;
        else if constexpr (std::is_same_v<T, std::string>) return dynamic_cast<const engine::String*>(value) != nullptr;
        else return dynamic_cast<const engine::Number*>(value) != nullptr;
    }, field.member);
}

template <class Owner, std::size_t N>
bool FieldsFit(const RecordField<Owner> (&fields)[N], engine::Dictionary* dic) {
    if (!dic) return false;
    for (const RecordField<Owner>& field : fields) {
        // an older record without a newer key reads its default
        if (dic->hasKey(field.key) && !FieldFits(field, dic)) return false;
    }
    return true;
}

template <class Owner, std::size_t N>
bool FieldsWithinPlay(const RecordField<Owner> (&fields)[N], engine::Dictionary* dic) {
    for (const RecordField<Owner>& field : fields) {
        const engine::Ref* value = dic ? dic->objectForKey(field.key) : nullptr;
        if (const auto* number = dynamic_cast<const engine::Number*>(value)) {
            const double n = number->getDoubleValue();
            if (!std::isfinite(n) || n < field.low || n > field.high) return false;
        } else if (const auto* text = dynamic_cast<const engine::String*>(value)) {
            if (text->getString().size() > kMaxTextLength) return false;
        }
    }
    return true;
}

template <class Owner, std::size_t N>
int CountFieldsIn(const RecordField<Owner> (&fields)[N], engine::Dictionary* dic) {
    int count = 0;
    if (dic)
        for (const RecordField<Owner>& field : fields) count += dic->hasKey(field.key) ? 1 : 0;
    return count;
}

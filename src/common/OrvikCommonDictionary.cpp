// Typed accessors over engine dictionaries. A missing key, or a value of another kind, reads as
// the missing-key value of the getter; a null dictionary changes nothing.
#include "common/OrvikCommon.h"

#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace {

// The one lookup behind all the getters. A null dictionary, an absent key and a value that is not
// a T all come out as null, so each getter has a single case to turn into its default.
template <class T>
T* Find(const std::string& key, engine::Dictionary* dict) {
    return dict ? dynamic_cast<T*>(dict->objectForKey(key)) : nullptr;
}

// All setters end here, so the null check stands in one place. setObject takes the value first and
// the key second, the reverse of this function.
void Store(const std::string& key, engine::Ref* value, engine::Dictionary* dict) {
    if (!dict) {
        engine::log("no dictionary to set %s in", key.c_str());
        return;
    }
    dict->setObject(value, key);
}

} // namespace

int OrvikCommon::GetIntFromDictionary(const std::string& key, engine::Dictionary* dict) {
    const engine::Number* number = Find<engine::Number>(key, dict);
    // A stored -1 looks the same as a missing key.
    return number ? number->getIntValue() : -1;
}

void OrvikCommon::SetIntForDictionary(const std::string& key, int value, engine::Dictionary* dict) {
    // Runs before the null check in Store, so the line appears even when there is no dictionary to
    // change.
    engine::logDebug("Data %s %d", key.c_str(), value);
    Store(key, engine::Number::createInt(value), dict);
}

double OrvikCommon::GetDoubleFromDictionary(const std::string& key, engine::Dictionary* dict) {
    // Looks for the same engine::Number as the int getter, so a number stored by either setter is
    // found by both.
    const engine::Number* number = Find<engine::Number>(key, dict);
    return number ? number->getDoubleValue() : 0;
}

void OrvikCommon::SetDoubleForDictionary(const std::string& key, double value, engine::Dictionary* dict) {
    Store(key, engine::Number::create(value), dict);
}

std::string OrvikCommon::GetStringFromDictionary(const std::string& key, engine::Dictionary* dict) {
    const engine::String* text = Find<engine::String>(key, dict);
    // The text is returned by value, so the result does not depend on the entry staying in the
    // dictionary.
    return text ? text->getString() : std::string();
}

void OrvikCommon::SetStringForDictionary(const std::string& key, const std::string& value,
                                         engine::Dictionary* dict) {
    Store(key, engine::String::create(value), dict);
}

bool OrvikCommon::GetBoolFromDictionary(const std::string& key, engine::Dictionary* dict) {
    // Only an engine::Boolean counts; a value of another kind gives false, whatever it holds.
    const engine::Boolean* flag = Find<engine::Boolean>(key, dict);
    return flag ? flag->getValue() : false;
}

void OrvikCommon::SetBoolForDictionary(const std::string& key, bool value, engine::Dictionary* dict) {
    Store(key, engine::Boolean::create(value), dict);
}

engine::Array* OrvikCommon::GetArrayFromDictionary(const std::string& key, engine::Dictionary* dict) {
    engine::Array* array = Find<engine::Array>(key, dict);
    // Reached for a value of another kind as well as for a missing key.
    if (!array) engine::log("return 0");
    return array;
}

void OrvikCommon::SetArrayForDictionary(const std::string& key, engine::Array* value, engine::Dictionary* dict) {
    // The caller's own array goes in, not a wrapper or a copy made here; SetDicForDictionary does
    // the same.
    Store(key, value, dict);
}

engine::Dictionary* OrvikCommon::GetDicFromDictionary(const std::string& key, engine::Dictionary* dict) {
    // Stays silent on a missing key, unlike the array getter, so it suits probing for optional
    // parts.
    return Find<engine::Dictionary>(key, dict);
}

void OrvikCommon::SetDicForDictionary(const std::string& key, engine::Dictionary* value,
                                      engine::Dictionary* dict) {
    Store(key, value, dict);
}

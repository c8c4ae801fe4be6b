/*
 * Finds a table entry by exact name; the pointer refers to the static table and stays valid.
 */
#include "platform/HostMethods.h"

namespace HostMethods {

const HostMethod* Find(std::string_view name) {
    for (const HostMethod& method : kAll) {
        if (method.name == name) return &method;
    }
    return nullptr;
}

} // namespace HostMethods

// RecordLists — the item lists of the records, walked as typed pointers.
#pragma once

#include "engine/base/Value.h"

#include <vector>

template <class Item>
std::vector<Item*> Items(const engine::Array* list) {
    std::vector<Item*> items;
    if (!list) return items;
    items.reserve(list->count());
    for (engine::Ref* object : *list) items.push_back(static_cast<Item*>(object));
    return items;
}

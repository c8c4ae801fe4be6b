// ItemLists — the list records' shared steps: items to stored dictionaries and back, and the
// merge of the list built in code into the stored one.
#pragma once

#include "data/RecordFields.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

#include <algorithm>
#include <vector>

// a new item appended to list, which holds the only reference
template <class Item>
Item* AppendNewItem(engine::Array* list) {
    Item* item = new Item();
    list->addObject(item);
    item->release();
    return item;
}

// field takes over a retained list (or null), releasing the one it held
inline void ReplaceList(engine::Array*& field, engine::Array* retained) {
    if (field) field->release();
    field = retained;
}

// the stored form of a list: one new dictionary per item with the stored keys, after the keys
// of its stored entry that the item does not know; autoreleased, null for null
template <class Item, std::size_t N>
engine::Array* ItemsToDics(engine::Array* items, const RecordField<Item> (&fields)[N]) {
    if (!items) return nullptr;
    engine::Array* dics = engine::Array::create();
    for (engine::Ref* object : *items) {
        const Item& item = *static_cast<Item*>(object);
        engine::Dictionary* dic = engine::Dictionary::create();
        if (item.pStoredEntry)
            for (const auto& [key, value] : *item.pStoredEntry) dic->setObject(value, key);
        WriteFields<Item>(item, fields, dic);
        dics->addObject(dic);
    }
    return dics;
}

// items from a stored list, only the stored keys read (one missing or of another kind keeps the
// item's own default); each keeps its entry; retained, null for null
template <class Item, std::size_t N>
engine::Array* DicsToItems(engine::Array* dics, const RecordField<Item> (&fields)[N]) {
    if (!dics) return nullptr;
    auto* items = engine::Array::create();
    items->retain();
    for (engine::Ref* object : *dics) {
        auto* dic = dynamic_cast<engine::Dictionary*>(object);
        if (!dic) {
            engine::log("Data: a stored list entry is not an object; skipped");
            continue;
        }
        Item* item = AppendNewItem<Item>(items);
        ReadFields<Item>(*item, fields, dic, *item);
        item->pStoredEntry = dic;
    }
    return items;
}

// a stored list that can be read: absent, or an array of objects that each carry the item's id
// (the first field) and fit the item's fields
template <class Item, std::size_t N>
bool ListFits(engine::Dictionary* dic, const char* listKey, const RecordField<Item> (&fields)[N]) {
    if (!dic || !dic->hasKey(listKey)) return dic != nullptr;
    const auto* list = dynamic_cast<const engine::Array*>(dic->objectForKey(listKey));
    if (!list) return false;
    for (engine::Ref* object : *list) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry || !entry->hasKey(fields[0].key) || !FieldsFit(fields, entry)) return false;
    }
    return true;
}

// the stored fields that an item's entry lacks (or holds as another kind) take the code item's values
template <class Item, std::size_t N>
void FillMissingFromCode(Item& stored, const Item& code, const RecordField<Item> (&fields)[N]) {
    if (!stored.pStoredEntry) return;
    for (const RecordField<Item>& field : fields)
        if (!FieldFits(field, stored.pStoredEntry.get()))
            std::visit([&](auto member) { stored.*member = code.*member; }, field.member);
}

// a stored list from outside as play makes it: absent, or each entry within its fields' limits and
// its id one of the code list's, no id twice
template <class Item, std::size_t N, class Id>
bool ListWithinPlay(engine::Dictionary* dic, const char* listKey, const RecordField<Item> (&fields)[N],
                    engine::Array* code, Id Item::* id) {
    auto* dics = dic ? dynamic_cast<engine::Array*>(dic->objectForKey(listKey)) : nullptr;
    if (!dics) return true;
    for (engine::Ref* object : *dics) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry || !FieldsWithinPlay(fields, entry)) return false;
    }
    const engine::RefPtr<engine::Array> items(DicsToItems(dics, fields));
    items->release();   // DicsToItems gave it retained; the RefPtr holds it now
    std::vector<Id> seen;
    for (engine::Ref* object : *items) {
        const Id& itemId = static_cast<Item*>(object)->*id;
        bool known = false;
        for (engine::Ref* codeObject : *code) known = known || static_cast<Item*>(codeObject)->*id == itemId;
        if (!known || std::find(seen.begin(), seen.end(), itemId) != seen.end()) return false;
        seen.push_back(itemId);
    }
    return true;
}

// every code item finds its stored twin by id and lends it the fields that are not stored, and
// the stored ones its entry lacks; stored items unknown to the code stay where they are, new code
// items go to the end
template <class Item, std::size_t N, class Id, class CopyFromCode>
void MergeCodeItems(engine::Array*& list, engine::Array* code, const RecordField<Item> (&fields)[N], Id Item::* id,
                    CopyFromCode copyFromCode) {
    if (!list) {
        list = engine::Array::create();
        list->retain();
    }
    const std::size_t storedCount = list->count();
    for (engine::Ref* codeObject : *code) {
        auto* codeItem = static_cast<Item*>(codeObject);
        Item* twin = nullptr;
        for (std::size_t i = 0; i < storedCount && !twin; ++i) {
            auto* stored = static_cast<Item*>(list->getObjectAtIndex(i));
            if (stored->*id == codeItem->*id) twin = stored;
        }
        if (!twin) {
            list->addObject(codeItem);
            continue;
        }
        FillMissingFromCode(*twin, *codeItem, fields);
        copyFromCode(*twin, *codeItem);
    }
}

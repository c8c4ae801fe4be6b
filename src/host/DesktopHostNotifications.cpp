// Local notifications: <writable>/notifications.json, one entry per id with its message and due time.
#include "host/DesktopHost.h"

#include "engine/base/Clock.h"
#include "host/HostArgs.h"
#include "host/HostFiles.h"

#include <algorithm>

namespace {

constexpr const char* kList = "notifications";

// the entries of the file except the one with id
engine::Array* EntriesWithout(const engine::Dictionary& file, int id) {
    engine::Array* kept = engine::Array::create();
    const auto* entries = dynamic_cast<const engine::Array*>(file.objectForKey(kList));
    if (!entries) return kept;
    for (engine::Ref* item : *entries) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(item);
        const auto* entryId = entry ? dynamic_cast<const engine::Number*>(entry->objectForKey("id")) : nullptr;
        // Entries that are not dictionaries or lack a numeric id are dropped as well, so each
        // rewrite also weeds those out.
        if (entryId && entryId->getIntValue() != id) kept->addObject(item);
    }
    return kept;
}

// Builds the file afresh around the list, so any other top-level key it held is not carried over.
void Store(const std::string& path, engine::Array* entries) {
    const engine::RefPtr<engine::Dictionary> file(engine::Dictionary::create());
    file->setObject(entries, kList);
    WriteJsonFile(path, file.get());
}

} // namespace

std::optional<std::string> DesktopHost::ShowNotification(const Args& args) {
    const int id = IntArg(args, 2);
    // Removing the old entry first keeps one entry per id: showing id 7 again replaces its message
    // and due time and moves it to the end.
    engine::Array* entries = EntriesWithout(*ReadJsonFile(notificationsFile()), id);
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(engine::Number::createInt(id), "id");
    entry->setObject(engine::String::create(TextArg(args, 0)), "message");
    // The delay is in seconds and negative values count as zero: at 1000, a delay of 60 is due at
    // 1060 and -5 at 1000.
    const double due = double(engine::Clock::shared().unixSeconds()) + std::max(0, IntArg(args, 1));
    entry->setObject(engine::Number::create(due), "due");
    entries->addObject(entry);
    Store(notificationsFile(), entries);
    return Done();
}

std::optional<std::string> DesktopHost::CancelNotification(const Args& args) {
    // An id that is not in the list leaves the other numbered entries as they were, though the
    // file is still rewritten.
    Store(notificationsFile(), EntriesWithout(*ReadJsonFile(notificationsFile()), IntArg(args, 0)));
    return Done();
}

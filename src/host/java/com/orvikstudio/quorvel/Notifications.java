// Notifications — local notifications kept in <writable>/notifications.json: one entry per id with
// its message and due time (Unix seconds).
package com.orvikstudio.quorvel;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

final class Notifications {
    private static final String LIST = "notifications";
    private final String file;

    Notifications(String writablePath) { file = writablePath + "notifications.json"; }

    // schedules message after delay seconds, replacing the one with the same id
    void show(String message, int delaySeconds, int id) {
        List<Object> entries = entriesWithout(id);
        Map<String, Object> entry = new LinkedHashMap<>();
        entry.put("id", (double) id);
        entry.put("message", message == null ? "" : message);
        entry.put("due", (double) Clock.unixSeconds() + Math.max(0, delaySeconds));
        entries.add(entry);
        store(entries);
    }

    void cancel(int id) { store(entriesWithout(id)); }

    // the entries of the file except the one with id (and any that name no id)
    private List<Object> entriesWithout(int id) {
        List<Object> kept = new ArrayList<>();
        List<Object> entries = Json.asArray(SafeFiles.readJson(file).get(LIST));
        if (entries == null) return kept;
        for (Object item : entries) {
            Map<String, Object> entry = Json.asObject(item);
            Double entryId = entry == null ? null : Json.asNumber(entry.get("id"));
            if (entryId != null && asInt(entryId) != id) kept.add(item);
        }
        return kept;
    }

    private void store(List<Object> entries) {
        Map<String, Object> object = new LinkedHashMap<>();
        object.put(LIST, entries);
        SafeFiles.writeJson(file, object);
    }

    // a stored number as an int: truncated toward zero, stopping at the ends, NaN as 0
    private static int asInt(double value) { return (int) value; }
}

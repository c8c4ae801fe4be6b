// StringTable — the localised texts: strings/<language>.json from the resource roots, read once
// per language.
package com.orvikstudio.quorvel;

import java.util.HashMap;
import java.util.Map;

final class StringTable {
    private final Resources resources;
    private final Map<String, Map<String, String>> tables = new HashMap<>();   // by language

    StringTable(Resources resources) { this.resources = resources; }

    // the text of key in language; the English text given for a key the table lacks
    String text(String language, String key, String english) {
        String found = tables.computeIfAbsent(language, this::load).get(key == null ? "" : key);
        return found != null ? found : english == null ? "" : english;
    }

    // a missing or broken table is an empty one: every key then falls back to its English text
    private Map<String, String> load(String language) {
        Map<String, String> table = new HashMap<>();
        String name = "strings/" + language + ".json";
        String path = resources.find(name);
        if (path.isEmpty()) {
            NativeShell.info("host: no string table " + name + ", English texts stand");
            return table;
        }
        Map<String, Object> object = Json.parseObject(SafeFiles.readText(path));
        if (object == null) {
            NativeShell.info("host: string table " + path + " is not a JSON object, English texts stand");
            return table;
        }
        for (Map.Entry<String, Object> entry : object.entrySet()) {
            if (entry.getValue() instanceof String) table.put(entry.getKey(), (String) entry.getValue());
        }
        return table;
    }
}

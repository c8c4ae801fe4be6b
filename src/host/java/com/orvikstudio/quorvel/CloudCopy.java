// CloudCopy — the cloud copy: <writable>/cloud_save.json holds the uploaded text; a load
// completes after a moment and brings what the file holds then.
package com.orvikstudio.quorvel;

final class CloudCopy {
    private final String file;
    private final double loadSeconds;
    private Double loadStartedAt;
    private String loaded;              // the text of the last finished load

    CloudCopy(String writablePath, double loadSeconds) {
        file = writablePath + "cloud_save.json";
        this.loadSeconds = loadSeconds;
    }

    void save(String text) { SafeFiles.writeText(file, text == null ? "" : text); }

    void load() {
        loadStartedAt = Clock.now();
        loaded = null;
    }

    String loadOver() {
        if (loadStartedAt == null || !(Clock.now() - loadStartedAt >= loadSeconds)) return "0";
        // the copy is read when the load ends, as a download would bring what the cloud holds then
        if (loaded == null) loaded = SafeFiles.isRegularFile(file) ? SafeFiles.readText(file) : "";
        return "1";
    }

    String loadedText() {
        loadOver();
        return loaded == null || loaded.isEmpty() ? GamesService.NOTHING_DATA : loaded;
    }
}

// GamesService — the games-service simulation: sign-in that completes after a moment, the install's
// player id, achievements and best scores kept in <writable>/games_service.json, and the
// service's own leaderboard and achievement screens showing what that file holds.
package com.orvikstudio.quorvel;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

final class GamesService {
    static final String NOTHING_DATA = "nothing_data";

    // the texts the screens are titled with, in the player's language
    interface Texts {
        String text(String key, String english);
    }

    private final String file;
    private final String playerId;     // the install's, settled by the native side
    private final double signInSeconds;
    private final Resources resources;
    private final Texts texts;

    private Double signInStartedAt;     // an attempt under way
    private boolean attemptOver;
    private boolean signedIn;
    private String userId = "";

    GamesService(HostOptions options, Resources resources, Texts texts) {
        file = options.writablePath + "games_service.json";
        playerId = options.playerId;
        signInSeconds = options.signInSeconds;
        this.resources = resources;
        this.texts = texts;
    }

    // --- sign-in and the player ---

    void logIn() {
        settleSignIn();
        if (signedIn || signInStartedAt != null) return;
        signInStartedAt = Clock.now();
        attemptOver = false;
    }

    void logOut() {
        signInStartedAt = null;
        attemptOver = false;
        signedIn = false;
    }

    String signedIn() {
        settleSignIn();
        return signedIn ? "1" : "0";
    }

    String loginCallDone() {
        settleSignIn();
        return attemptOver ? "1" : "0";
    }

    String playerId() {
        settleSignIn();
        return signedIn ? playerId : NOTHING_DATA;
    }

    void setUserId(String id) { userId = id == null ? "" : id; }

    // --- achievements and leaderboards ---

    void clearAchievement(String id) {
        if (id == null || id.isEmpty()) return;   // a key the game has no id for: nothing to unlock
        Map<String, Object> object = SafeFiles.readJson(file);
        Json.section(object, "achievements").put(id, Boolean.TRUE);
        SafeFiles.writeJson(file, object);
    }

    // a leaderboard keeps the best score it was sent
    void recordScore(String scoreText, String board) {
        if (board == null || board.isEmpty() || scoreText == null || scoreText.isEmpty()) return;
        Double score = NumberText.wholeDouble(scoreText);
        if (score == null) return;
        Map<String, Object> object = SafeFiles.readJson(file);
        Map<String, Object> boards = Json.section(object, "leaderboards");
        Double best = Json.asNumber(boards.get(board));
        if (best != null && best >= score) return;
        boards.put(board, score);
        SafeFiles.writeJson(file, object);
    }

    void showLeaderboard() {
        Map<String, Object> boards = Json.section(SafeFiles.readJson(file), "leaderboards");
        List<Object> lines = new ArrayList<>();
        for (String[] entry : entriesOf("leaderboards", boards)) {
            Double best = Json.asNumber(boards.get(entry[1]));
            lines.add(line(title("leaderboard_", entry[0]), best != null ? scoreText(best) : "-", best != null));
        }
        NativeShell.show(Json.print(page(texts.text("leaderboard", "Leaderboard"), "", lines)));
    }

    void showAchievements() {
        Map<String, Object> unlocked = Json.section(SafeFiles.readJson(file), "achievements");
        List<Object> lines = new ArrayList<>();
        int lit = 0;
        for (String[] entry : entriesOf("achievements", unlocked)) {
            boolean open = unlocked.get(entry[1]) != null;
            if (open) ++lit;
            lines.add(line(title("achievement_", entry[0]), "", open));
        }
        String summary = lit + " / " + lines.size();
        NativeShell.show(Json.print(page(texts.text("achievement", "Achievements"), summary, lines)));
    }

    // --- inside ---

    // the player's title for an entry; an id the configuration does not name shows as it is
    private String title(String kind, String name) { return texts.text(kind + name, name); }

    private void settleSignIn() {
        if (signInStartedAt == null || Clock.now() - signInStartedAt < signInSeconds) return;
        signInStartedAt = null;
        attemptOver = true;
        signedIn = true;
    }

    // the configured entries (name, id) in their order, then any id the file holds that they do not name
    private List<String[]> entriesOf(String kind, Map<String, Object> held) {
        List<String[]> entries = configuredEntries(kind);
        for (String id : held.keySet()) {
            boolean named = false;
            for (String[] entry : entries) named = named || entry[1].equals(id);
            if (!named) entries.add(new String[] {id, id});
        }
        return entries;
    }

    private List<String[]> configuredEntries(String kind) {
        List<String[]> entries = new ArrayList<>();
        Map<String, Object> config = Json.parseObject(resources.read("config.json"));
        Map<String, Object> service = config == null ? null : Json.asObject(config.get("games_service"));
        Map<String, Object> table = service == null ? null : Json.asObject(service.get(kind));
        if (table == null) return entries;
        for (Map.Entry<String, Object> entry : table.entrySet()) {
            if (entry.getValue() instanceof String) entries.add(new String[] {entry.getKey(), (String) entry.getValue()});
        }
        return entries;
    }

    private static String scoreText(double score) {
        return Math.floor(score) == score && Math.abs(score) < 1e18 ? NumberText.wholeDigits(score)
                                                                    : NumberText.general(score, 6);
    }

    private Map<String, Object> page(String title, String summary, List<Object> lines) {
        Map<String, Object> page = new LinkedHashMap<>();
        page.put("title", title);
        page.put("summary", summary);
        page.put("lines", lines);
        page.put("fontFile", texts.text("font_name", ""));
        return page;
    }

    private static Map<String, Object> line(String name, String value, boolean lit) {
        Map<String, Object> line = new LinkedHashMap<>();
        line.put("name", name);
        line.put("value", value);
        line.put("lit", lit);
        return line;
    }
}

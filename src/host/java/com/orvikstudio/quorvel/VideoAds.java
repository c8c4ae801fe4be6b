// VideoAds — the rewarded-video simulation: a video plays for a few seconds of clock time in front
// of the app, then its reward is reported exactly once.
package com.orvikstudio.quorvel;

final class VideoAds {
    private final boolean ready;
    private final double seconds;
    private final GamesService.Texts texts;
    private Double startedAt;           // a video playing or finished, not yet reported

    VideoAds(boolean ready, double seconds, GamesService.Texts texts) {
        this.ready = ready;
        this.seconds = seconds;
        this.texts = texts;
    }

    String hasVideo() { return ready && startedAt == null ? "1" : "0"; }

    // one video at a time, and only when one is ready; the code is decimal text
    void show(String codeText) {
        Integer parsed = NumberText.wholeInt(codeText == null ? "" : codeText);
        if (parsed == null || !ready || startedAt != null) return;
        startedAt = Clock.now();
        NativeShell.playVideo(startedAt, seconds, texts.text("video_playing", "Your reward comes when the video ends"),
                              texts.text("font_name", ""));
    }

    // "1" once the video has played to its end; reported, the next poll answers "0"
    String rewardStatus() {
        if (startedAt == null || Clock.now() - startedAt < seconds) return "0";
        startedAt = null;
        return "1";
    }
}

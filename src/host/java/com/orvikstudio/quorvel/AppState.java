// AppState — the app itself: the busy indicator, the consent answer and closing.
package com.orvikstudio.quorvel;

final class AppState {
    private boolean loading;
    private String dataOk = "";
    private boolean quitRequested;

    void showLoading() { loading = true; }
    void hideLoading() { loading = false; }
    boolean isLoading() { return loading; }

    // "1" consent given, "0" refused
    void setDataOk(String answer) { dataOk = answer == null ? "" : answer; }
    boolean dataOk() { return dataOk.equals("1"); }

    // as the activity finishing: the program's loop ends and it leaves through its background handler
    void finishClose() {
        quitRequested = true;
        NativeShell.finish();
    }

    boolean quitRequested() { return quitRequested; }
}

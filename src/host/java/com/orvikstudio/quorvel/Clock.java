// Clock — the program's clock as the host reads it: all host time comes from it.
package com.orvikstudio.quorvel;

final class Clock {
    private Clock() {}

    // Unix seconds
    static double now() { return NativeShell.now(); }

    // the whole seconds of now(); a clock set to nonsense reads as the epoch or the far ends
    static long unixSeconds() {
        double now = now();
        if (Double.isNaN(now)) return 0;
        if (now >= 9.2e18) return Long.MAX_VALUE;
        if (now <= -9.2e18) return Long.MIN_VALUE;
        return (long) Math.floor(now);
    }
}

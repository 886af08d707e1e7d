// Stands in for the Android host class in the bridge tests: it records the message codes
// it receives so the test can read them back.
package com.brisko.tamu;

import java.util.ArrayList;

public class tamu {
    private static final ArrayList<Integer> received = new ArrayList<>();

    public static void SendMsg(int code) {
        received.add(code);
    }

    public static int[] receivedCodes() {
        int[] codes = new int[received.size()];
        for (int i = 0; i < codes.length; ++i) codes[i] = received.get(i);
        return codes;
    }

    public static void clearReceived() {
        received.clear();
    }
}

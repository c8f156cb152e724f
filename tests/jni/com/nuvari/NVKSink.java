package com.nuvari;

import static com.nuvari.BridgeCheck.note;

// A Swedish tablet, on which a prompt is answered with its own default text or else cancelled.
public final class NVKSink {
    public static void init() { note(); }
    public static boolean isTablet() { note(); return true; }
    public static void pause() { note(); }
    public static void resume() { note(); }
    public static boolean hasConnection() { note(); return false; }
    public static String getUniqueID() { note(); return "c0ffee"; }
    public static String getCountryCode() { note(); return "se"; }
    public static String getLanguageCode() { note(); return "sv"; }
    public static void share(String title, String text) { note(title, text); }
    public static void eMail(String recipient, String subject, String body) { note(recipient, subject, body); }
    public static String osVersion() { note(); return "14"; }

    public static void showInputDialog(String title, String text) {
        note(title, text);
        if (text.isEmpty()) nvksinkInputCanceled(); else nvksinkInputSuccess(text);
        nvksinkDialogClosed(0);
    }

    public static String md5(String text) {
        note(text);
        if (text.isEmpty()) throw new IllegalArgumentException();
        return "digest of " + text;
    }

    static native void nvksinkInputSuccess(String text);
    static native void nvksinkInputCanceled();
    static native void nvksinkDialogClosed(int button);
}

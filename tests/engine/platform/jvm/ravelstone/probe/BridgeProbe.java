package ravelstone.probe;

import java.io.File;
import java.net.MalformedURLException;
import java.net.URL;
import java.net.URLClassLoader;

// Static methods for the native Java bridge tests to call.
public final class BridgeProbe {
    private static String lastText = "";

    private BridgeProbe() {}

    public static boolean isShowSplashScene() { return true; }

    public static String getGameAgeStr() { return "16+ \u91d1\u5e01 \ud83d\ude00 a\u0000b"; }

    public static String getRegistrationNum() { return null; }

    public static void showToast(String text) { lastText = text; }

    public static String lastText() { return lastText; }

    // UTF-16 units of the last text: shows how the text arrived, not just that it round-trips.
    public static int lastTextLength() { return lastText == null ? -1 : lastText.length(); }

    public static int add(int a, boolean plusOne) { return a + (plusOne ? 1 : 0); }

    public static boolean fail() { throw new IllegalStateException("refused on purpose"); }

    public int notStatic() { return 1; }

    // Makes the calling thread's context class loader one that also sees the classes in `dir`.
    public static boolean useHiddenClassLoader(String dir) {
        try {
            URL[] urls = {new File(dir).toURI().toURL()};
            Thread.currentThread().setContextClassLoader(
                new URLClassLoader(urls, BridgeProbe.class.getClassLoader()));
            return true;
        } catch (MalformedURLException e) {
            return false;
        }
    }
}

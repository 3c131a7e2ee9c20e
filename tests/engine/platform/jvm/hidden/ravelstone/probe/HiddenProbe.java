package ravelstone.probe;

// Visible only through the class loader that BridgeProbe.useHiddenClassLoader installs, like an
// application class seen from a thread that native code started.
public final class HiddenProbe {
    private HiddenProbe() {}

    public static int answer() { return 42; }
}

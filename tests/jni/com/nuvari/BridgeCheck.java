package com.nuvari;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;

// Loads the libraries named on the command line, lets the game's side tour the bridges, and checks what arrived here.
public final class BridgeCheck {
    private static final List<Class<?>> BRIDGES =
            List.of(NVAdMob.class, NVBilling.class, NVUMP.class, NVKSink.class, NVGC.class);

    // One call for each way of passing arguments.
    private static final List<String> EXPECTED_CALLS = List.of(
            "NVUMP.showTOSAndAgeDialog[title, text, label, page]",
            "NVUMP.possiblyRequestConsent[true]",
            "NVKSink.showInputDialog[Name, Zoë 🎈]",
            "NVKSink.share[null, broken \uFFFD]",
            "NVKSink.eMail[to, , null]",
            "NVBilling.consumeProduct[token 1]",
            "NVBilling.acknowledgePurchase[token 2]",
            "NVGC.submitScore[board, 2147483647]",
            "NVGC.incrementAchievement[trophy, -3]");

    private static final Set<String> calls = new TreeSet<>();

    // Answers how many of the game's own checks failed.
    private static native int tourBridges();

    // Notes a call of the method that calls this.
    static void note(Object... arguments) {
        StackTraceElement caller = new Throwable().getStackTrace()[1];
        String bridge = caller.getClassName().replace("com.nuvari.", "");
        calls.add(bridge + "." + caller.getMethodName() + Arrays.toString(arguments));
    }

    public static void main(String[] libraries) {
        for (String library : libraries) System.load(library);
        int failures = tourBridges();

        List<String> expected = new ArrayList<>(EXPECTED_CALLS);
        int methods = 0;
        int callbacks = 0;
        for (Class<?> bridge : BRIDGES) {
            for (Method method : bridge.getDeclaredMethods()) {
                if (Modifier.isNative(method.getModifiers())) {
                    callbacks++;
                } else {
                    methods++;
                    expected.add(bridge.getSimpleName() + "." + method.getName() + "[");
                }
            }
        }
        expected.removeIf(start -> calls.stream().anyMatch(call -> call.startsWith(start)));

        System.out.printf("%d methods, %d callbacks; never called: %s%n", methods, callbacks, expected);
        System.exit(failures == 0 && expected.isEmpty() && methods == 45 && callbacks == 19 ? 0 : 1);
    }
}

package test;

import com.hollin.host.HostLink;
import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Writes down the calls that the stand-ins get, and lets a test act as the host. */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();

    /** Such as: static com.sdk.API.Pay('text', 3, 6.5f, 6.0d). The text "throw" makes the call throw. */
    public static synchronized void record(String method, Object... arguments) {
        List<String> shown = new ArrayList<>();
        for (Object argument : arguments) {
            if ("throw".equals(argument)) {
                throw new IllegalStateException("the SDK refuses 😞");
            }
            shown.add(show(argument));
        }
        calls.add(method + "(" + String.join(", ", shown) + ")");
    }

    public static synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    /** Threads that each send numbered messages and proxy calls by turns; returns when all have ended. */
    public static void flood(Listener listener, int threadCount, int count) throws InterruptedException {
        List<Thread> threads = new ArrayList<>();
        for (int t = 0; t < threadCount; ++t) {
            String name = String.valueOf(t);
            threads.add(new Thread(() -> {
                for (int i = 0; i < count; i += 2) {
                    listener.SendMessage(i, name, null, null, null);
                    HostLink.sendMessage("SDKMgr", "BackToLogin", name + " " + (i + 1));
                }
            }));
            threads.get(t).start();
        }
        for (Thread thread : threads) {
            thread.join();
        }
    }

    public interface Listener {
        void SendMessage(int type, String typeName, String first, String second, String third);
    }

    private static String show(Object value) {
        if (value instanceof String) {
            return "'" + value + "'";
        } else if (value instanceof Float || value instanceof Double || value instanceof Long) {
            return value + value.getClass().getSimpleName().substring(0, 1).toLowerCase();
        } else if (value instanceof String[]) {
            return Arrays.toString((String[]) value);
        } else if (value instanceof int[]) {
            return Arrays.toString((int[]) value);
        }
        return value != null && Proxy.isProxyClass(value.getClass()) ? "proxy" : String.valueOf(value);
    }
}

package com.hollin.host;

import java.lang.reflect.Array;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;

/**
 * The Java end of the client's bridge. The host needs only {@link #sendMessage}; the client calls the private methods.
 *
 * <p>Messages and calls on proxies wait in one queue that the client empties each frame. So they keep their order, no
 * Java thread ever runs the client's code, and no error of the client can unwind into Java.
 *
 * <p>The client embeds one class file: this class must have no nested ones.
 */
public final class HostLink implements InvocationHandler {
    /** Each entry is an object's name or a proxy's number, then the method's name, then the arguments. */
    private static final BlockingQueue<Object[]> queue = new LinkedBlockingQueue<>();

    private final int proxyNumber;

    private HostLink(int proxyNumber) {
        this.proxyNumber = proxyNumber;
    }

    /** Sends a message to the scene object of that name, from any thread. The argument may be null. */
    public static void sendMessage(String objectName, String method, String argument) {
        queue.add(new Object[] {String.valueOf(objectName), String.valueOf(method), argument == null ? "" : argument});
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] arguments) throws Throwable {
        if (method.getDeclaringClass() == Object.class) {
            return method.getName().equals("equals") ? proxy == arguments[0] : method.invoke(this, arguments);
        }
        List<Object> entry = new ArrayList<>();
        entry.add(proxyNumber);
        entry.add(method.getName());
        for (Object argument : arguments == null ? new Object[0] : arguments) {
            // The caller may fill its array anew before the client has looked.
            entry.add(argument instanceof String[] ? ((String[]) argument).clone() : argument);
        }
        queue.add(entry.toArray());
        Class<?> result = method.getReturnType();
        return result == void.class ? null : Array.get(Array.newInstance(result, 1), 0);
    }

    private static Object[] takeQueued() {
        if (queue.isEmpty()) {
            return null;
        }
        List<Object[]> entries = new ArrayList<>();
        queue.drainTo(entries);
        return entries.toArray();
    }

    // These five have one signature, so that the client enters them all the same way.

    private static Object findClass(Object unused, String name, Object[] none) throws Throwable {
        return classNamed(name);
    }

    private static Object makeProxy(Object number, String name, Object[] none) throws Throwable {
        Class<?> type = classNamed(name);
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new HostLink((Integer) number));
    }

    private static Object getStatic(Object target, String name, Object[] none) throws Throwable {
        return classOf(target).getField(name).get(null);
    }

    /** A class has no instance to call, so its static method serves. */
    private static Object call(Object target, String name, Object[] arguments) throws Throwable {
        return run(classOf(target), target instanceof Class ? null : target, name, arguments);
    }

    private static Object callStatic(Object target, String name, Object[] arguments) throws Throwable {
        return run(classOf(target), null, name, arguments);
    }

    private static Class<?> classNamed(String name) throws ClassNotFoundException {
        return Class.forName(name, true, HostLink.class.getClassLoader());
    }

    private static Class<?> classOf(Object target) {
        return target instanceof Class ? (Class<?>) target : target.getClass();
    }

    private static Object run(Class<?> type, Object instance, String name, Object[] arguments) throws Throwable {
        Method method = findMethod(type, instance == null, name, arguments);
        if (!Modifier.isPublic(method.getDeclaringClass().getModifiers())) {
            method.setAccessible(true);
        }
        try {
            return method.invoke(instance, arguments);
        } catch (InvocationTargetException wrapper) {
            throw wrapper.getCause();
        }
    }

    /** Of the public methods that take the arguments, the one that has to convert the fewest. */
    private static Method findMethod(Class<?> type, boolean isStatic, String name, Object[] arguments)
            throws NoSuchMethodException {
        Method best = null;
        int fewest = Integer.MAX_VALUE;
        for (Method method : type.getMethods()) {
            if (method.getName().equals(name) && Modifier.isStatic(method.getModifiers()) == isStatic) {
                int conversions = countConversions(method.getParameterTypes(), arguments);
                if (conversions < fewest) {
                    best = method;
                    fewest = conversions;
                }
            }
        }
        if (best == null) {
            throw new NoSuchMethodException(
                    (isStatic ? "static " : "") + type.getName() + "." + name + describeTypes(arguments));
        }
        return best;
    }

    /** Integer.MAX_VALUE when the arguments do not fit. */
    private static int countConversions(Class<?>[] parameters, Object[] arguments) {
        if (parameters.length != arguments.length) {
            return Integer.MAX_VALUE;
        }
        int conversions = 0;
        for (int i = 0; i < parameters.length; ++i) {
            // An array element takes a value by the same rules as a parameter.
            Object slot = Array.newInstance(parameters[i], 1);
            try {
                Array.set(slot, 0, arguments[i]);
            } catch (IllegalArgumentException mismatch) {
                return Integer.MAX_VALUE;
            }
            Class<?> taken = parameters[i].isPrimitive() ? Array.get(slot, 0).getClass() : parameters[i];
            conversions += arguments[i] == null || arguments[i].getClass() == taken ? 0 : 1;
        }
        return conversions;
    }

    /** Only the types: the values may be secrets. */
    private static String describeTypes(Object[] arguments) {
        List<String> names = new ArrayList<>();
        for (Object argument : arguments) {
            names.add(argument == null ? "null" : argument.getClass().getSimpleName());
        }
        return "(" + String.join(", ", names) + ")";
    }
}

package com.quillmore.utils;

import com.quillmore.desktop.Desktop;

/** The host's private preferences, as the game's library calls them. */
public final class NativeUtilsUserDefault {
  private NativeUtilsUserDefault() {}

  public static void setEncryptedStringForKey(String key, String value) {
    Desktop.get().preferences.set(key, value);
  }

  public static String getEncryptedStringForKey(String key, String fallback) {
    return Desktop.get().preferences.get(key, fallback);
  }

  public static void setEncryptedIntegerForKey(String key, int value) {
    setEncryptedStringForKey(key, Integer.toString(value));
  }

  public static int getEncryptedIntegerForKey(String key, int fallback) {
    try {
      return Integer.parseInt(getEncryptedStringForKey(key, ""));
    } catch (NumberFormatException e) {
      return fallback;
    }
  }

  public static void setEncryptedBoolForKey(String key, boolean value) {
    setEncryptedStringForKey(key, Boolean.toString(value));
  }

  public static boolean getEncryptedBoolForKey(String key, boolean fallback) {
    return Boolean.parseBoolean(getEncryptedStringForKey(key, Boolean.toString(fallback)));
  }

  public static void removeEncryptedKey(String key) {
    Desktop.get().preferences.remove(key);
  }

  public static void flush() {
    Desktop.get().preferences.flush();
  }
}

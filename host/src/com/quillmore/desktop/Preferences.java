package com.quillmore.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Properties;

/** Texts by key, in a file that only the user can read. */
public final class Preferences {
  private final Path file;
  private final Properties values = new Properties();
  private boolean changed;

  /** A missing or damaged file gives no values. */
  public Preferences(Path file) {
    this.file = file.toAbsolutePath();
    try (InputStream in = Files.newInputStream(file)) {
      values.load(in);
    } catch (IOException | IllegalArgumentException e) {
      values.clear();
    }
  }

  public String get(String key, String fallback) {
    return values.getProperty(key, fallback);
  }

  public void set(String key, String value) {
    changed |= !value.equals(values.setProperty(key, value));
  }

  public void remove(String key) {
    changed |= values.remove(key) != null;
  }

  /** Replaces the file in one step, if anything has changed. */
  public void flush() {
    if (!changed)
      return;
    Path draft = Path.of(file + ".draft");
    try {
      Files.deleteIfExists(draft);
      Files.createFile(
          draft, PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")));
      try (OutputStream out = Files.newOutputStream(draft)) {
        values.store(out, null);
      }
      Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
      changed = false;
    } catch (IOException e) {
      Desktop.warn("The preferences could not be saved (" + e + ").");
    }
  }
}

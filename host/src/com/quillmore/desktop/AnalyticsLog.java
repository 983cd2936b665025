package com.quillmore.desktop;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

/**
 * Analytics stay on this machine: one line a record, the seconds since 1970 and then its fields, with tabs
 * between. A full log becomes "NAME.old", in place of the one before.
 */
public final class AnalyticsLog {
  public static final int MAX_BYTES = 128 * 1024;
  private static final int MAX_FIELD = 200;

  private final Path file;
  private boolean warned;

  public AnalyticsLog(Path file) {
    this.file = file;
  }

  public void record(String... fields) {
    StringBuilder line = new StringBuilder().append(System.currentTimeMillis() / 1000);
    for (String field : fields) {
      line.append('\t');
      field.codePoints().limit(MAX_FIELD).forEach(
          c -> line.appendCodePoint(Character.isISOControl(c) ? ' ' : c));
    }
    try {
      if (file.toFile().length() >= MAX_BYTES)
        Files.move(file, Path.of(file + ".old"), StandardCopyOption.REPLACE_EXISTING);
      Files.writeString(file, line.append('\n'), StandardOpenOption.CREATE, StandardOpenOption.APPEND);
    } catch (IOException e) {
      if (!warned)
        Desktop.warn("The analytics log cannot be written (" + e + ").");
      warned = true;
    }
  }
}

package com.quillmore.desktop;

import java.io.IOException;
import java.io.Reader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Properties;

/** The file given to --settings: lines of `name = value`, in UTF-8. */
public final class Settings {
  private static final List<String> ADDRESSES =
      List.of("service", "newsletter", "site", "sister-site", "instagram", "facebook", "reviews");
  private static final List<String> OTHERS =
      List.of("facebook-app", "contact", "credit", "gate-code", "packs");

  private final Properties values = new Properties();

  public static Settings read(Path file) throws UserError {
    Settings settings = new Settings();
    try (Reader reader = Files.newBufferedReader(file)) {
      settings.values.load(reader);
    } catch (IOException | IllegalArgumentException e) {
      throw new UserError("The settings file \"" + file + "\" cannot be read.");
    }
    for (String name : settings.values.stringPropertyNames()) {
      String problem = problemWith(name, settings.get(name));
      if (problem != null)
        throw new UserError("In \"" + file + "\", \"" + name + "\" " + problem + ".");
    }
    return settings;
  }

  /** Empty when it is not set. */
  public String get(String name) {
    return values.getProperty(name, "").strip();
  }

  private static String problemWith(String name, String value) {
    if (!ADDRESSES.contains(name) && !OTHERS.contains(name))
      return "is not a setting";
    if (value.isEmpty())
      return null;
    if (ADDRESSES.contains(name) && !value.matches("https?://\\S+"))
      return "must be an address that begins with https:// or http://";
    if (name.equals("gate-code") && !value.matches("[1-9][0-9]{0,8}"))
      return "must be a number from 1 to 999999999";
    return null;
  }
}

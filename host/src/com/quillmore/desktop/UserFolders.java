package com.quillmore.desktop;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;

/** Where the desktop's conventions put the user's things. */
public final class UserFolders {
  private static final String PICTURES = "XDG_PICTURES_DIR=";

  private final Map<String, String> environment;

  public UserFolders(Map<String, String> environment) {
    this.environment = environment;
  }

  public Path data() {
    return folder("XDG_DATA_HOME", home().resolve(".local/share"));
  }

  public Path pictures() {
    Path fallback = home().resolve("Pictures");
    Path list = folder("XDG_CONFIG_HOME", home().resolve(".config")).resolve("user-dirs.dirs");
    try {
      for (String line : Files.readAllLines(list)) {
        if (line.startsWith(PICTURES))
          return home().resolve(line.substring(PICTURES.length()).replaceAll("^\"(\\$HOME/?)?|\"\\s*$", ""));
      }
      return fallback;
    } catch (IOException e) {
      return fallback;
    }
  }

  private Path home() {
    return folder("HOME", Path.of(System.getProperty("user.home")));
  }

  private Path folder(String variable, Path fallback) {
    String value = environment.getOrDefault(variable, "");
    return value.startsWith("/") ? Path.of(value) : fallback;
  }
}

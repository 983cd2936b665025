package com.quillmore.desktop;

import java.io.File;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.util.Map;

/** Opens web and mail links. They may come from a remote list, so no other kind is opened, and no shell. */
public final class Links {
  private final String opener;
  private final Map<String, String> environment;

  public Links(String opener, Map<String, String> environment) {
    this.opener = opener;
    this.environment = environment;
  }

  /** Whether the opener was started. */
  public boolean open(String link) {
    if (link.isEmpty())
      return false;
    if (!link.matches("(?i)(https?://|mailto:)[^\\p{Cntrl}]+")) {
      Desktop.warn("A link was not opened, since it is neither a web address nor a mail address.");
      return false;
    }
    ProcessBuilder command = new ProcessBuilder(opener, link);
    command.environment().clear();
    command.environment().putAll(environment);
    command.redirectInput(new File("/dev/null"));
    command.redirectOutput(Redirect.DISCARD).redirectError(Redirect.DISCARD);
    try {
      command.start();
      return true;
    } catch (IOException e) {
      Desktop.warn("A link was not opened, since " + opener + " cannot be run.");
      return false;
    }
  }
}

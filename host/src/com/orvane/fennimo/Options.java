package com.orvane.fennimo;

import com.quillmore.desktop.UserError;
import com.quillmore.desktop.UserFolders;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/** The command line. */
final class Options {
  static final String USAGE = "Usage: fennimo [OPTION]...\n"
      + "  --size WxH       the window's size in pixels (1280x720)\n"
      + "  --fullscreen     fill the screen instead\n"
      + "  --lang CODE      de, en, es, fr, it, ja, ko, pt, ru or zh (the system's language)\n"
      + "  --assets DIR     the content pack (the sample pack)\n"
      + "  --data DIR       where saved state lives ($XDG_DATA_HOME/fennimo)\n"
      + "  --settings FILE  service addresses and links (none: nothing leaves this machine)\n"
      + "  --help           show this\n";

  private static final int MIN_SIDE = 200;
  private static final int MAX_SIDE = 8192;
  /** Every pack has it: the texts that all languages fall back on. */
  private static final String PACK_MARK = "Localized_en";

  int width = 1280;
  int height = 720;
  boolean fullscreen;
  boolean help;
  String language;
  Path assets = Path.of(System.getProperty("fennimo.assets", "content"));
  Path data;
  /** Null when there is none. */
  Path settings;

  private Options(Map<String, String> environment) {
    language = systemLanguage(environment);
    data = new UserFolders(environment).data().resolve("fennimo");
  }

  static Options parse(String[] arguments, Map<String, String> environment) throws UserError {
    Options options = new Options(environment);
    for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext();) options.take(rest);
    if (!options.help && !Files.isRegularFile(options.assets.resolve(PACK_MARK)))
      throw new UserError("There is no content pack in \"" + options.assets + "\".");
    return options;
  }

  private void take(Iterator<String> rest) throws UserError {
    String option = rest.next();
    switch (option) {
      case "--size" -> setSize(valueOf(option, rest));
      case "--fullscreen" -> fullscreen = true;
      case "--lang" -> setLanguage(valueOf(option, rest));
      case "--assets" -> assets = Path.of(valueOf(option, rest));
      case "--data" -> data = Path.of(valueOf(option, rest));
      case "--settings" -> settings = Path.of(valueOf(option, rest));
      case "--help" -> help = true;
      default -> throw new UserError("There is no option \"" + option + "\"; try --help.");
    }
  }

  private static String valueOf(String option, Iterator<String> rest) throws UserError {
    String value = rest.hasNext() ? rest.next() :
        "";
        if (value.isEmpty() || value.startsWith("--"))
          throw new UserError(option + " needs a value; try --help.");
        return value;
    }

    private void setSize(String text) throws UserError {
      if (text.matches("[0-9]{1,5}x[0-9]{1,5}")) {
        String[] sides = text.split("x");
        width = Integer.parseInt(sides[0]);
        height = Integer.parseInt(sides[1]);
        if (Math.min(width, height) >= MIN_SIDE && Math.max(width, height) <= MAX_SIDE)
          return;
      }
      throw new UserError("--size takes two numbers from " + MIN_SIDE + " to " + MAX_SIDE
          + ", as in 1280x720, not \"" + text + "\".");
    }

    private void setLanguage(String text) throws UserError {
      language = languageOf(text);
      if (language.isEmpty())
        throw new UserError("--lang takes a two-letter code, as in it, not \"" + text + "\".");
    }

    private static String systemLanguage(Map<String, String> environment) {
      for (String variable : List.of("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")) {
        String locale = environment.getOrDefault(variable, "");
        if (!locale.isEmpty())
          return languageOf(locale).isEmpty() ? "en" : languageOf(locale);
      }
      return "en";
    }

    /** "pt" of "pt_BR.UTF-8"; empty when it does not begin with a two-letter code. */
    private static String languageOf(String locale) {
      int letters = 0;
      while (letters < locale.length() && Character.isLetter(locale.charAt(letters))) letters++;
      return letters == 2 ? locale.substring(0, 2).toLowerCase(Locale.ROOT) : "";
    }
  }

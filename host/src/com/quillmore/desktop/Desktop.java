package com.quillmore.desktop;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/** The services behind the static methods that the game calls. */
public final class Desktop {
  private static Desktop current;

  public final Settings settings;
  public final Links links;
  public final Gallery gallery;
  public final AssetPacks packs;
  public final Preferences preferences;
  public final AnalyticsLog analytics;
  private final ExecutorService background = Executors.newSingleThreadExecutor();

  private Desktop(Settings settings, Path assets, Path data, Map<String, String> environment) {
    this.settings = settings;
    links = new Links("xdg-open", environment);
    gallery = new Gallery(new UserFolders(environment));
    packs = new AssetPacks(packSource(settings, assets), data.resolve("packs"));
    preferences = new Preferences(data.resolve("host.properties"));
    analytics = new AnalyticsLog(data.resolve("analytics.log"));
  }

  public static Desktop open(Settings settings, Path assets, Path data, Map<String, String> environment) {
    current = new Desktop(settings, assets, data, environment);
    return current;
  }

  public static Desktop get() {
    return current;
  }

  public static void warn(String sentence) {
    System.err.println("fennimo: " + sentence);
  }

  /** Jobs run one after the other. */
  public void inBackground(Runnable job) {
    background.execute(job);
  }

  /** Waits for pictures that are still being saved. */
  public void close() {
    preferences.flush();
    background.shutdown();
    try {
      background.awaitTermination(1, TimeUnit.MINUTES);
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    }
  }

  private static Path packSource(Settings settings, Path assets) {
    if (!settings.get("packs").isEmpty())
      return Path.of(settings.get("packs"));
    return Files.isDirectory(assets.resolve("packs")) ? assets.resolve("packs") : null;
  }
}

package com.quillmore.utils;

import com.quillmore.desktop.AssetPacks;
import com.quillmore.desktop.Desktop;
import com.quillmore.desktop.Mp3;
import java.io.IOException;
import java.nio.file.Path;

/** What the game's library calls, by name and signature. Slow work goes to the background. */
public final class BaseMainActivity {
  private static boolean photoQuestionAnswered;

  private BaseMainActivity() {}

  public static void openURL(String url) {
    Desktop.get().links.open(url);
  }

  /** The network's own app does not exist on the desktop. */
  public static void openFacebookUrlScheme(String scheme, String url) {
    openURL(url);
  }

  public static void openReviewsPage() {
    openURL(Desktop.get().settings.get("reviews"));
  }

  /** Offered when pictures may not be saved. The desktop has no switch for that, so say what is wrong. */
  public static void openSettings() {
    Desktop.warn("To save pictures, make \"" + Desktop.get().gallery.folder() + "\" writable.");
  }

  /** The file system answers for the user, at once. */
  public static boolean isPhotoLibraryPermissionStatusDetermined(boolean ask) {
    if (photoQuestionAnswered || !ask)
      return photoQuestionAnswered;
    photoQuestionAnswered = true;
    UtilActivity.answer(UtilActivity.PICTURE, UtilActivity.PICTURE_PERMISSION_ANSWERED);
    return false;
  }

  public static boolean hasPhotoLibraryPermission() {
    return Desktop.get().gallery.isWritable();
  }

  /** Gives no answer: the game takes one for a reason to save again. */
  public static void takeScreenshot(byte[] rgba, int width, int height) {
    Desktop desktop = Desktop.get();
    desktop.inBackground(() -> {
      try {
        desktop.gallery.save(rgba, width, height);
      } catch (IOException e) {
        Desktop.warn("The picture could not be saved (" + e + ").");
      }
    });
  }

  public static float startAudioDuration(String path) {
    return Mp3.seconds(Path.of(path));
  }

  /** Whether the world can be played. If not, `download` installs its pack, and an answer follows. */
  public static boolean downloadAssetPack(String world, boolean download) {
    Desktop desktop = Desktop.get();
    if (desktop.packs.isPresent(world))
      return true;
    if (download)
      desktop.inBackground(() -> install(desktop.packs, world));
    return false;
  }

  private static void install(AssetPacks packs, String world) {
    try {
      packs.install(world);
      UtilActivity.answerPack(UtilActivity.PACK_READY, world);
    } catch (IOException e) {
      Desktop.warn("The pack of \"" + world + "\" could not be installed (" + e + ").");
      // The message goes into analytics, so it names no path.
      boolean lowSpace = e instanceof AssetPacks.LowSpaceException;
      UtilActivity.answerPack(
          UtilActivity.PACK_FAILED, lowSpace ? "low_space" : e.getClass().getSimpleName());
    }
  }

  /** Empty when the pack is not installed. */
  public static String getAbsoluteAssetPath(String pack, String relativePath) {
    return Desktop.get().packs.installed(pack).map(folder -> folder + "/" + relativePath).orElse("");
  }

  public static void startTrackScreen(String name) {
    Desktop.get().analytics.record("screen", name);
  }

  public static void startTrackEvent(String category, String action, String label, String source, int value) {
    Desktop.get().analytics.record("event", category, action, label, Integer.toString(value));
  }

  /** Always connected: packs come from a local folder, and a request finds out for itself. */
  public static int startGetConnectionStatus() {
    return 1;
  }

  public static String startGetAppVersion() {
    return System.getProperty("fennimo.version");
  }

  public static String startGetBundleID() {
    return "com.orvane.fennimo";
  }

  // The desktop has none of the following. On null the game uses a text of its own.

  public static String startGetAndroidID() {
    return null;
  }

  public static String getDebugSound(int number) {
    return null;
  }

  public static void getAttributionData() {}

  public static void startReviewManager() {}

  public static void startPrintPaintImage(byte[] rgba, int length, int width, int height) {}

  public static void startPdfViewer(String file) {}
}

package com.orvane.fennimo;

import com.quillmore.desktop.Desktop;
import com.quillmore.desktop.Settings;
import com.quillmore.desktop.UserError;
import com.quillmore.utils.UtilActivity;
import java.util.HashMap;
import java.util.Map;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** The program: loads the game's library and drives its frames, as an activity would. */
public final class MainActivity {
  /** The desktop can do whatever the game asks of a recent Android. */
  private static final int SDK_LEVEL = 34;

  private static final CountDownLatch finished = new CountDownLatch(1);
  private static volatile boolean interrupted;

  private MainActivity() {}

  public static void main(String[] arguments) {
    try {
      Map<String, String> environment = userEnvironment();
      Options options = Options.parse(arguments, environment);
      if (options.help) {
        System.out.print(Options.USAGE);
      } else {
        run(options, environment);
      }
    } catch (UserError error) {
      Desktop.warn(error.getMessage());
      System.exit(1);
    }
  }

  private static void run(Options options, Map<String, String> environment) throws UserError {
    Settings settings = options.settings == null ? new Settings() : Settings.read(options.settings);
    loadLibrary();
    Desktop desktop = Desktop.open(settings, options.assets, options.data, environment);
    Runtime.getRuntime().addShutdownHook(new Thread(MainActivity::finishFrames));
    try {
      String problem = nativeStart(options.width, options.height, options.fullscreen, options.language,
          options.assets.toString(), options.data.toString());
      if (!problem.isEmpty())
        throw new UserError(problem);
      while (!interrupted && nativeFrame()) UtilActivity.deliverAnswers();
      nativeStop();
    } finally {
      desktop.close();
      finished.countDown();
    }
  }

  /** The property "fennimo.library" may name another build of the library. */
  private static void loadLibrary() throws UserError {
    try {
      System.loadLibrary(System.getProperty("fennimo.library", "fennimo"));
    } catch (UnsatisfiedLinkError error) {
      throw new UserError("The game's library cannot be loaded (" + error.getMessage() + ").");
    }
  }

  /** The environment as it was before the launcher changed the locale. */
  private static Map<String, String> userEnvironment() {
    Map<String, String> environment = new HashMap<>(System.getenv());
    environment.put("LC_ALL", System.getProperty("fennimo.lc_all", ""));
    environment.remove("LC_ALL", "");
    return environment;
  }

  /** On Ctrl-C or a termination signal, lets the game end between two frames. */
  private static void finishFrames() {
    interrupted = true;
    try {
      finished.await(5, TimeUnit.SECONDS);
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
    }
  }

  /** There is no video on the desktop: it is over before the next frame. */
  public static void startTrailerFullscreen() {
    UtilActivity.answer(UtilActivity.VIDEO, UtilActivity.VIDEO_ENDED);
  }

  public static int getSdkLevel() {
    return SDK_LEVEL;
  }

  public static String getSetting(String name) {
    return Desktop.get().settings.get(name);
  }

  /** Gives a sentence for the user when the game cannot start, else the empty string. */
  private static native String nativeStart(
      int width, int height, boolean fullscreen, String language, String assets, String data);

  /** Waits for the next frame and runs it. False once the game has ended. */
  private static native boolean nativeFrame();

  private static native void nativeStop();
}

package com.quillmore.desktop;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import java.util.Optional;
import java.util.stream.Stream;
import javax.imageio.ImageIO;

/** Each public method is a test, and gets an empty folder. */
public final class ServicesTest {
  private final Path folder;

  private ServicesTest(Path folder) {
    this.folder = folder;
  }

  public static void main(String[] arguments) throws Exception {
    for (Method test : ServicesTest.class.getDeclaredMethods()) {
      if (test.getModifiers() != Modifier.PUBLIC)
        continue;
      System.out.println(test.getName());
      Path folder = Files.createTempDirectory("fennimo");
      try {
        test.invoke(new ServicesTest(folder));
      } finally {
        try (Stream<Path> entries = Files.walk(folder)) {
          entries.sorted(Comparator.reverseOrder()).forEach(entry -> entry.toFile().delete());
        }
      }
    }
  }

  public void onlyWebAndMailLinksAreOpened() {
    Links links = new Links("/bin/true", Map.of());
    for (String link : List.of("http://a.example", "HTTPS://a.example/?q=a b;c", "mailto:a@a.example"))
      expect(true, links.open(link));
    for (String link : List.of("", "file:///etc/passwd", "/bin/sh", "--manual", " http://a.example",
             "https://", "javascript:alert(1)//http://a", "http://a.example\nfile:///", "market://details"))
      expect(false, links.open(link));
    expect(false, new Links("/no/such/opener", Map.of()).open("http://a.example"));
  }

  public void aPackIsPresentOnceInstalled() throws IOException {
    write("source/asset_Farm/deep/barn.txt", "moo");
    Files.createSymbolicLink(folder.resolve("source/asset_Farm/link"), write("secret", "hush"));
    write("packs/asset_Farm.draft/left-by-a-crash", "");
    AssetPacks packs = new AssetPacks(folder.resolve("source"), folder.resolve("packs"));
    expect(false, packs.isPresent("Farm"));
    packs.install("Farm");
    packs.install("Farm");
    expect(true, packs.isPresent("Farm"));
    expect(List.of("asset_Farm"), namesIn("packs"));
    expect(List.of("deep"), namesIn("packs/asset_Farm"));
    expect("moo", Files.readString(packs.installed("asset_Farm").get().resolve("deep/barn.txt")));

    for (String world : List.of("Jungle", "Farm/deep/../../..", ""))
      expectFailure(() -> packs.install(world));
    expect(Optional.empty(), packs.installed(".."));
    expect(true, new AssetPacks(null, folder.resolve("none")).isPresent("Jungle"));
  }

  public void picturesGoToTheUsersFolderAndNeverReplaceEachOther() throws IOException {
    write(
        ".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musica\"\nXDG_PICTURES_DIR=\"$HOME/Le mie foto\"\n");
    Gallery gallery = new Gallery(new UserFolders(Map.of("HOME", folder.toString())));
    byte[] topThenBottom = {1, 2, 3, -1, 4, 5, 6, 127};
    Path first = gallery.save(topThenBottom, 1, 2);
    gallery.save(topThenBottom, 2, 1);
    expectFailure(() -> gallery.save(topThenBottom, 2, 2));
    expectFailure(() -> gallery.save(topThenBottom, -1, -2));
    expect(2, namesIn("Le mie foto/Fennimo").size());
    expect(0xFF010203, ImageIO.read(first.toFile()).getRGB(0, 0));
    expect(0x7F040506, ImageIO.read(first.toFile()).getRGB(0, 1));
    expect(false, new Gallery(new UserFolders(Map.of("HOME", "/dev/null"))).isWritable());
  }

  public void preferencesLastAndArePrivate() throws IOException {
    Path file = write("preferences", "kept=no\ndamaged=\\uZZ");
    Preferences preferences = new Preferences(file);
    expect("default", preferences.get("kept", "default"));
    preferences.set("a key", " 狐=\n");
    preferences.set("gone", "soon");
    preferences.flush();
    preferences.remove("gone");
    preferences.flush();
    expect(" 狐=\n", new Preferences(file).get("a key", ""));
    expect("", new Preferences(file).get("gone", ""));
    expect("rw-------", PosixFilePermissions.toString(Files.getPosixFilePermissions(file)));
  }

  public void theLogIsBoundedAndHasOneLineARecord() throws IOException {
    Path file = folder.resolve("log");
    AnalyticsLog log = new AnalyticsLog(file);
    for (int i = 0; i < 3000; i++) log.record("event", "x".repeat(5000));
    log.record("screen", "one\ntwo\tthree");
    expect(List.of("log", "log.old"), namesIn(""));
    for (String name : namesIn(""))
      expect(true, Files.size(folder.resolve(name)) < AnalyticsLog.MAX_BYTES + 300);
    expect(true, Files.readString(file).endsWith("\tscreen\tone two three\n"));
  }

  public void soundsAreMeasuredByTheirFrames() throws IOException {
    // Both kinds of frame have 96 bytes and last 24 ms: one is of version 1, at 48 kHz, one of version 2.
    for (byte[] header : new byte[][] {{-1, (byte) 0xFB, 0x14, -64}, {-1, (byte) 0xF3, 0x44, -64}}) {
      byte[] frame = Arrays.copyOf(header, 96);
      ByteArrayOutputStream bytes = new ByteArrayOutputStream();
      bytes.write(new byte[] {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 96});
      for (int i = 0; i < 1 + 50; i++) bytes.write(frame); // The first lies inside the tag.
      expect(1.2f, Mp3.seconds(Files.write(folder.resolve("sound"), bytes.toByteArray())));
    }
    expect(0f, Mp3.seconds(write("text", "not a sound")));
    expect(0f, Mp3.seconds(folder.resolve("absent")));
  }

  private interface Attempt {
    void run() throws IOException;
  }

  private static void expectFailure(Attempt attempt) {
    try {
      attempt.run();
    } catch (IOException expected) {
      return;
    }
    throw new AssertionError("it did not fail");
  }

  private static void expect(Object expected, Object actual) {
    if (!Objects.equals(expected, actual))
      throw new AssertionError("expected " + expected + ", got " + actual);
  }

  private Path write(String name, String text) throws IOException {
    Files.createDirectories(folder.resolve(name).getParent());
    return Files.writeString(folder.resolve(name), text);
  }

  private List<String> namesIn(String name) {
    return Stream.of(folder.resolve(name).toFile().list()).sorted().toList();
  }
}

package com.quillmore.desktop;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Comparator;
import java.util.List;
import java.util.Optional;
import java.util.stream.Stream;

/** Worlds that are installed on demand. The pack of the world Farm is a folder "asset_Farm". */
public final class AssetPacks {
  public static final class LowSpaceException extends IOException {
    private static final long serialVersionUID = 1;
  }

  private static final String PREFIX = "asset_";

  private final Path source;
  private final Path target;

  /** Packs are copied from `source` to `target`. With no source, every world came with the game. */
  public AssetPacks(Path source, Path target) {
    this.source = source;
    this.target = target.toAbsolutePath();
  }

  public boolean isPresent(String world) {
    return source == null || installed(PREFIX + world).isPresent();
  }

  /** The folder of a pack, if it is installed. */
  public Optional<Path> installed(String pack) {
    return Optional.of(pack).filter(AssetPacks::isPlainName).map(target::resolve).filter(Files::isDirectory);
  }

  /** The pack appears whole or not at all. */
  public void install(String world) throws IOException {
    String pack = PREFIX + world;
    if (isPresent(world))
      return;
    if (!isPlainName(pack) || !Files.isDirectory(source.resolve(pack)))
      throw new NoSuchFileException(source + "/" + pack);
    Path from = source.resolve(pack).toRealPath();
    List<Path> files =
        walk(from).stream().filter(f -> Files.isRegularFile(f, LinkOption.NOFOLLOW_LINKS)).toList();

    long bytes = 0;
    for (Path file : files) bytes += Files.size(file);
    if (bytes > Files.getFileStore(Files.createDirectories(target)).getUsableSpace())
      throw new LowSpaceException();

    Path draft = target.resolve(pack + ".draft");
    delete(draft);
    try {
      Files.createDirectory(draft);
      for (Path file : files) {
        Path copy = draft.resolve(from.relativize(file));
        Files.createDirectories(copy.getParent());
        Files.copy(file, copy);
      }
      Files.move(draft, target.resolve(pack), StandardCopyOption.ATOMIC_MOVE);
    } finally {
      delete(draft);
    }
  }

  private static boolean isPlainName(String name) {
    return name.matches("\\w+");
  }

  /** Everything under `folder`, children before their parents. */
  private static List<Path> walk(Path folder) throws IOException {
    try (Stream<Path> entries = Files.walk(folder)) {
      return entries.sorted(Comparator.reverseOrder()).toList();
    } catch (UncheckedIOException e) {
      throw e.getCause();
    }
  }

  private static void delete(Path folder) throws IOException {
    if (!Files.exists(folder))
      return;
    for (Path entry : walk(folder)) Files.delete(entry);
  }
}

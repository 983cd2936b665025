package com.quillmore.desktop;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;
import javax.imageio.ImageIO;

/** Keeps the child's pictures, as PNG files in the user's pictures folder. */
public final class Gallery {
  private final UserFolders folders;

  public Gallery(UserFolders folders) {
    this.folders = folders;
  }

  public Path folder() {
    return folders.pictures().resolve("Fennimo");
  }

  public boolean isWritable() {
    try {
      return Files.isWritable(Files.createDirectories(folder()));
    } catch (IOException e) {
      return false;
    }
  }

  /** Saves RGBA pixels, top row first, under a name that no other picture has. */
  public Path save(byte[] rgba, int width, int height) throws IOException {
    if (width <= 0 || height <= 0 || rgba.length != 4L * width * height)
      throw new IOException(rgba.length + " bytes are no picture of " + width + "x" + height);
    BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
    ByteBuffer pixels = ByteBuffer.wrap(rgba);
    for (int y = 0; y < height; y++) {
      for (int x = 0; x < width; x++) image.setRGB(x, y, Integer.rotateRight(pixels.getInt(), 8));
    }

    Path folder = Files.createDirectories(folder());
    Path draft = Files.createTempFile(folder, ".", ".draft");
    try {
      ImageIO.write(image, "png", draft.toFile());
      return Files.move(draft, freeName(folder));
    } finally {
      Files.deleteIfExists(draft);
    }
  }

  private static Path freeName(Path folder) {
    String time = LocalDateTime.now().format(DateTimeFormatter.ofPattern("yyyy-MM-dd HH.mm.ss"));
    Path file = folder.resolve(time + ".png");
    for (int n = 2; Files.exists(file); n++) file = folder.resolve(time + " (" + n + ").png");
    return file;
  }
}

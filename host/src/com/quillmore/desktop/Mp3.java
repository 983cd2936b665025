package com.quillmore.desktop;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

/** Measures MP3 files by adding up their frames. */
public final class Mp3 {
  private static final int[] KILOBITS_V1 = {
      0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  private static final int[] KILOBITS_V2 = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  private static final int[] RATES_V1 = {44100, 48000, 32000, 0};
  /** By the header's version field: 2.5, reserved, 2, 1. */
  private static final int[] RATE_DIVISORS = {4, 0, 2, 1};
  private static final int HEADER_BYTES = 4;

  private record Frame(int bytes, double seconds) {
    /** Null unless `header` begins a frame of layer III. */
    static Frame of(int header) {
      int divisor = RATE_DIVISORS[header >> 19 & 3];
      if ((header & 0xFFE60000) != 0xFFE20000 || divisor == 0)
        return null;
      int kilobits = (divisor == 1 ? KILOBITS_V1 : KILOBITS_V2)[header >> 12 & 15];
      int rate = RATES_V1[header >> 10 & 3] / divisor;
      if (kilobits == 0 || rate == 0)
        return null;
      int samples = divisor == 1 ? 1152 : 576;
      int padding = header >> 9 & 1;
      return new Frame(samples * 125 * kilobits / rate + padding, (double) samples / rate);
    }
  }

  private Mp3() {}

  /** 0 for a file that is missing or holds no sound. */
  public static float seconds(Path file) {
    byte[] bytes;
    try {
      bytes = Files.readAllBytes(file);
    } catch (IOException e) {
      return 0;
    }
    ByteBuffer buffer = ByteBuffer.wrap(bytes);
    double seconds = 0;
    for (int at = leadingTagBytes(bytes); at + HEADER_BYTES <= bytes.length;) {
      Frame frame = Frame.of(buffer.getInt(at));
      if (frame != null && !(seconds == 0 && isEncoderNote(bytes, at)))
        seconds += frame.seconds();
      at += frame == null ? 1 : frame.bytes();
    }
    return (float) seconds;
  }

  private static int leadingTagBytes(byte[] bytes) {
    if (bytes.length < 10 || !text(bytes, 0, 3).equals("ID3"))
      return 0;
    int size = 0;
    for (int i = 6; i < 10; i++) size = size << 7 | bytes[i] & 0x7F;
    return 10 + size;
  }

  /** Encoders describe the file in a first frame, which is not played. */
  private static boolean isEncoderNote(byte[] bytes, int at) {
    String start = text(bytes, at, 42);
    return start.contains("Xing") || start.contains("Info");
  }

  private static String text(byte[] bytes, int at, int length) {
    return new String(bytes, at, Math.min(length, bytes.length - at), StandardCharsets.ISO_8859_1);
  }
}

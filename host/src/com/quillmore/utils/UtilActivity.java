package com.quillmore.utils;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** The host's answers. Any thread may give one; they reach the game between frames, on its own thread. */
public final class UtilActivity {
  public static final int VIDEO = 5;
  public static final int VIDEO_ENDED = 500;
  static final int SOCIAL = 3;
  static final int SOCIAL_LOGGED_OUT = 301;
  static final int SOCIAL_FRIENDS = 305;
  static final int PICTURE = 6;
  static final int PICTURE_PERMISSION_ANSWERED = 600;
  static final int PACK = 7;
  static final int PACK_READY = 0;
  static final int PACK_FAILED = 1;

  private static final Queue<Runnable> answers = new ConcurrentLinkedQueue<>();

  private UtilActivity() {}

  public static void answer(int type, int code) {
    answers.add(() -> nativeSetResponse(type, code));
  }

  static void answerPack(int code, String message) {
    answers.add(() -> nativeSetResponseOnDemand(PACK, code, message));
  }

  static void answerFriends(String... idsAndNames) {
    answers.add(() -> nativeSetResponseRequestFbFriends(SOCIAL, SOCIAL_FRIENDS, idsAndNames));
  }

  /** Answers that these bring about wait for the next call. */
  public static void deliverAnswers() {
    for (int due = answers.size(); due > 0; due--) answers.remove().run();
  }

  private static native void nativeSetResponse(int type, int code);

  private static native void nativeSetResponseOnDemand(int type, int code, String message);

  private static native void nativeSetResponseRequestFbFriends(int type, int code, String[] items);
}

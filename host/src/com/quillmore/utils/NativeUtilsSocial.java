package com.quillmore.utils;

/** The social networks, as the game's library calls them. On the desktop nobody is ever logged in. */
public final class NativeUtilsSocial {
  private NativeUtilsSocial() {}

  public static void startLoginWithFacebook() {}

  public static void logoutFacebook() {
    UtilActivity.answer(UtilActivity.SOCIAL, UtilActivity.SOCIAL_LOGGED_OUT);
  }

  public static boolean isValidFacebookSession() {
    return false;
  }

  public static void fillFBUserInfo() {}

  public static String getFacebookId() {
    return "";
  }

  public static String getFacebookName() {
    return "";
  }

  public static void startLoadFacebookFriends() {
    UtilActivity.answerFriends();
  }

  public static boolean facebookAppExist() {
    return false;
  }

  public static void startPostPhotoWithFacebook(byte[] rgba, int width, int height) {}

  public static boolean isTwitterEnabled() {
    return false;
  }

  public static void startPostPhotoWithTwitter(byte[] rgba, int width, int height, String text) {}
}

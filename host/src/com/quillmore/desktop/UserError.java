package com.quillmore.desktop;

/** Something that the user can put right. The message is one whole sentence. */
public final class UserError extends Exception {
  private static final long serialVersionUID = 1;

  public UserError(String sentence) {
    super(sentence);
  }
}

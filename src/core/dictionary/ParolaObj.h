#pragma once

#include <string>
#include <utility>

namespace fennimo {

/// A word's category. The dictionary file may use further numbers.
enum class enParolaObjCategory {
  Any = 0,  ///< In a query: every word but the colours.
  Animal = 3,
  Colour = 4,
};

/// A word ("parola") of the dictionary.
class ParolaObj {
 public:
  /// `mp3` and `lin` are the file's flags, set when 1.
  ParolaObj(std::string key, std::string value, int cat, int mp3, int lin)
      : key_(std::move(key)),
        value_(std::move(value)),
        cat_(static_cast<enParolaObjCategory>(cat)),
        audioExist_(mp3 == 1),
        isLineeGame_(lin == 1) {}

  /// Names the word's picture and its voice.
  const std::string& getKey() const { return key_; }
  /// The word as it is written, in UTF-8.
  const std::string& getValue() const { return value_; }
  enParolaObjCategory getCat() const { return cat_; }
  bool getAudioExist() const { return audioExist_; }
  /// Whether the word suits the tracing games.
  bool getIsLineeGame() const { return isLineeGame_; }

 private:
  std::string key_;
  std::string value_;
  enParolaObjCategory cat_;
  bool audioExist_;
  bool isLineeGame_;
};

}  // namespace fennimo

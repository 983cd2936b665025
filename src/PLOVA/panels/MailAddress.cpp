/*
 * Checks an address in one pass from the left, then its domain. The local part is read word by
 * word, where a word may be quoted, up to the first at sign outside quotes; the rest has to be a
 * dotted domain of plain characters. A second at sign fails there, as it is not plain.
 */
#include "PLOVA/panels/MailAddress.h"

#include <algorithm>

namespace fennimo {
namespace {

constexpr auto kNowhere = std::string_view::npos;

bool isPrintable(char c) { return c > ' ' && c <= '~'; }

bool isPlain(char c) { return isPrintable(c) && std::string_view(R"(()<>@,;:\"[])").find(c) == kNowhere; }

/// Where the quoted section that opens at `open` closes; nowhere when it is malformed.
size_t closingQuote(std::string_view text, size_t open) {
  for (size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] == '"') return i;
    // A backslash takes the next character with it, so an escaped quote does not close the
    // section. A space is accepted only when escaped.
    const bool escaped = text[i] == '\\' && i + 1 < text.size();
    if (escaped) ++i;
    if (!isPrintable(text[i]) && !(escaped && text[i] == ' ')) break;
  }
  return kNowhere;
}

/// Where the at sign behind a well-formed local part is.
size_t endOfLocalPart(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // A quote may open here alone, and an at sign here means that the local part is empty or ends
    // in a dot.
    const bool startsWord = i == 0 || text[i - 1] == '.';
    if (text[i] == '@') return startsWord ? kNowhere : i;
    if (text[i] == '"' && startsWord) {
      i = closingQuote(text, i);
      if (i == kNowhere) break;
      // A quoted section has to fill its word, so "ab"c@ fails while "ab".c@ goes on.
      const auto rest = text.substr(i + 1);
      if (!rest.starts_with('@') && !rest.starts_with('.')) break;
    } else if (!isPlain(text[i])) {
      break;
    }
  }
  return kNowhere;
}

bool isDomain(std::string_view text) {
  // At least two characters must follow the last dot: a.de leaves 4 - 1 = 3 and passes, a.d leaves
  // 2 and fails. The test for a missing dot comes before the subtraction, which would wrap around.
  const size_t lastDot = text.rfind('.');
  return std::ranges::all_of(text, isPlain) && !text.starts_with('.') && text.find("..") == kNowhere &&
         lastDot != kNowhere && text.size() - lastDot > 2;
}

}  // namespace

bool checkMail(std::string_view text) {
  const size_t at = endOfLocalPart(text);
  return at != kNowhere && isDomain(text.substr(at + 1));
}

}  // namespace fennimo

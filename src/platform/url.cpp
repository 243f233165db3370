/*
 * Builds percent-encoded text and mailto links, byte by byte and without regard to characters.
 */
#include "platform/url.h"

namespace lullabo {
namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string percent_encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The worst case is three characters a byte, so the string never grows in the loop.
  out.reserve(text.size() * 3);
  for (const char ch : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would shift to a negative index into kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (unreserved(c)) {
      out += ch;
    } else {
      out += '%';
      // High half first: '&' is 0x26 and becomes "%26".
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string mailto_link(std::string_view address, std::string_view subject, std::string_view body) {
  std::string link = "mailto:";
  link += address;
  link += "?subject=" + percent_encode(subject);
  link += "&body=" + percent_encode(body);
  return link;
}

}  // namespace lullabo

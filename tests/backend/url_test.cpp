// Percent-encoding of mailto links: the mail app must receive subject and body exactly.
#include "platform/url.h"

#include <gtest/gtest.h>

namespace lullabo {
namespace {

// Undoes percent_encode for the checks below. In "a%20b" the '%' at index 1 takes "20" as hex 32,
// a space, and `i += 2` plus the loop's own step lands on 'b'.
std::string percent_decode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Both digits must lie inside the string, so in "%4" the '%' is copied as it stands.
    if (s[i] == '%' && i + 2 < s.size()) {
      out += char(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

TEST(PercentEncoding, KeepsUnreservedAndEncodesEverythingElse) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"( : )", "%28%20%3A%20%29"},
      {"&=?#+/%@", "%26%3D%3F%23%2B%2F%25%40"},
      {"line\nbreak", "line%0Abreak"},
      {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},  // UTF-8 bytes one by one
  };
  for (const auto& [text, encoded] : cases) {
    EXPECT_EQ(percent_encode(text), encoded) << text;
    // Decoding the result again shows that no byte is lost, the two-byte UTF-8 letters included.
    EXPECT_EQ(percent_decode(percent_encode(text)), text);
  }
}

TEST(PercentEncoding, SupportMailCarriesSubjectAndBodyExactly) {
  const std::string subject = "Lullabo Support ( For Google Play )";
  const std::string body = "(Lullabo Version : 1.2.3)";
  const std::string link = mailto_link("help@example.org", subject, body);
  EXPECT_EQ(link,
            "mailto:help@example.org?subject=Lullabo%20Support%20%28%20For%20Google%20Play%20%29"
            "&body=%28Lullabo%20Version%20%3A%201.2.3%29");
  // "?subject=" is 9 characters and "&body=" is 6. An '&' inside the subject would be encoded as
  // %26, so the search stops at the real separator.
  const size_t s = link.find("?subject=") + 9, b = link.find("&body=");
  EXPECT_EQ(percent_decode(link.substr(s, b - s)), subject);
  EXPECT_EQ(percent_decode(link.substr(b + 6)), body);
}

}  // namespace
}  // namespace lullabo

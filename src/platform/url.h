// Links handed to the system: percent-encoding, and the mailto link whose
// subject and body must reach the mail app exactly as written.
#pragma once

#include <string>
#include <string_view>

namespace lullabo {

// Every byte except the unreserved ones (A-Z a-z 0-9 - . _ ~) becomes %XX with
// upper-case hex digits, so spaces, brackets, '&', '=', '?' and UTF-8 all
// survive a mailto query unchanged (RFC 3986, RFC 6068).
std::string percent_encode(std::string_view text);

// "mailto:" ADDRESS "?subject=" SUBJECT "&body=" BODY, subject and body encoded.
std::string mailto_link(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace lullabo

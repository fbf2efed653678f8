/*
 * Ends the run on a broken property and renders texts and errors printably for the message.
 */
#include "fuzz/fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

namespace skarvel::fuzz {

void Fail(const std::string& what)
{
    std::fprintf(stderr, "\nproperty violated: %s\n", what.c_str());
    std::abort();
}

std::string Quote(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        // Plain char may be signed, so without the cast a byte such as 0xe9 could index Hex
        // negatively; with it, Hex[14] and Hex[9] give \xe9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            quoted += c;
        } else {
            quoted += "\\x";
            quoted += Hex[byte >> 4];
            quoted += Hex[byte & 0xf];
        }
    }
    return quoted + "\"";
}

std::string Describe(const Raised& error)
{
    return error.className + " " + Quote(error.message);
}

} // namespace skarvel::fuzz

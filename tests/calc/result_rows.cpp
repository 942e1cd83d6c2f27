/*
 * Turns exact values into the tokens of a result line and back. The writers give doubles and
 * extendeds a fixed number of hexadecimal digits, text bytes two each, and no token contains a
 * space, so SplitTokens can cut a line at spaces alone. The parsers check a token's shape before
 * reading its digits and throw std::invalid_argument when it does not fit.
 */
#include "tests/calc/result_rows.h"

#include <cstdio>
#include <stdexcept>

namespace calc {

std::string ExtendedToken(const ExtendedBits& bits) {
  char token[32];
  std::snprintf(token, sizeof token, "%c%04x:%016llx", bits.negative ? '-' : '+', bits.exponent,
                static_cast<unsigned long long>(bits.significand));
  return token;
}

std::string DoubleToken(std::uint64_t bits) {
  char token[20];
  std::snprintf(token, sizeof token, "%016llx", static_cast<unsigned long long>(bits));
  return token;
}

std::string TextToken(std::string_view bytes) {
  std::string token = "x";
  for (const char byte : bytes) {
    char pair[3];
    // Without the cast, a byte such as C2 would be sign-extended where char is signed, and the
    // pair would read "ff".
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(byte));
    token += pair;
  }
  return token;
}

std::string FailureToken(const std::string& message) {
  std::string token = "!" + message;
  // A space would split the message into several tokens.
  for (char& c : token) c = c == ' ' ? '_' : c;
  return token;
}

Extended ParseExtended(std::string_view token) {
  // One sign, four exponent digits, a colon and sixteen significand digits make 22.
  if (token.size() != 22 || (token[0] != '+' && token[0] != '-') || token[5] != ':') {
    throw std::invalid_argument("not an extended: " + std::string(token));
  }
  const auto exponent = static_cast<std::uint16_t>(std::stoul(std::string(token.substr(1, 4)), nullptr, 16));
  const std::uint64_t significand = std::stoull(std::string(token.substr(6)), nullptr, 16);
  return Extended::FromParts(token[0] == '-', exponent, significand);
}

std::uint64_t ParseDoubleBits(std::string_view token) {
  if (token.size() != 16) throw std::invalid_argument("not a double: " + std::string(token));
  return std::stoull(std::string(token), nullptr, 16);
}

std::string ParseText(std::string_view token) {
  // The "x" plus two digits per byte is an odd length; "x" alone is the empty text.
  if (token.empty() || token[0] != 'x' || token.size() % 2 != 1) {
    throw std::invalid_argument("not a text: " + std::string(token));
  }
  std::string bytes;
  for (std::size_t i = 1; i < token.size(); i += 2) {
    bytes += static_cast<char>(std::stoul(std::string(token.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

std::vector<std::string> SplitTokens(std::string_view line) {
  std::vector<std::string> tokens;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t end = line.find(' ', start);
    const std::size_t stop = end == std::string_view::npos ? line.size() : end;
    // Skips the empty stretches that leading or doubled spaces would give.
    if (stop > start) tokens.emplace_back(line.substr(start, stop - start));
    start = stop + 1;
  }
  return tokens;
}

}  // namespace calc

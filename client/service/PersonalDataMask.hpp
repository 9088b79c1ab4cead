#pragma once
// Masks what must not reach a debug line: e-mail addresses, phone numbers
// and token-like strings (long runs of letters, digits, "-", "_", "."), plus
// the value after "token=", "password=" or "accesskey=".
#include <string>
#include <string_view>

class PersonalDataMask {
public:
    PersonalDataMask() = delete;

    /// "budi@mail.com" -> "b***@***"; "081234567890" -> "**********90"; a token -> "***".
    static std::string Mask(std::string_view text);
};

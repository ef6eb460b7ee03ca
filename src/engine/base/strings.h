#pragma once

#include "engine/base/list.h"

#include <string>
#include <string_view>

// Keeps empty pieces: "a;;b" gives three, and "" gives one.
List<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
List<std::string> Words(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Escapes everything but letters, digits and "-._~", for use inside a web address.
std::string PercentEncode(std::string_view text);

// A broken sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

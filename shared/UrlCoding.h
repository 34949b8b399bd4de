// The encoding of form data in web requests.
#pragma once

#include <string>
#include <string_view>

#include "shared/Streams.h"

std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);
void UrlDecodeFile(IStream& source, StreamRef target);

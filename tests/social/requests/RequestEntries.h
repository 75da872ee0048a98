#pragma once

#include <string>
#include <vector>

#include "social/SocialServices.h"

// The stored requests as "id from to data" lines, "-" for an empty field, in store order.
inline std::vector<std::string> StoredEntries() {
  auto field = [](const std::string& text) { return text.empty() ? std::string("-") : text; };
  std::vector<std::string> lines;
  for (const auto& request : GameRequestStoreInstance.Requests) {
    lines.push_back(field(request->Id) + " " + field(request->From) + " " + field(request->To) + " " +
                    field(request->Data));
  }
  return lines;
}

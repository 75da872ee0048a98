#pragma once

#include <memory>
#include <string>

#include "social/json/JsonField.h"

// A reply text of an outside service parsed as JSON. A text that does not parse gives no root:
// Parsed is false and Root absent.
class JsonReply {
 public:
  explicit JsonReply(const std::string& text);
  ~JsonReply();
  JsonReply(const JsonReply&) = delete;
  JsonReply& operator=(const JsonReply&) = delete;

  bool Parsed() const { return RootValue != nullptr; }
  JsonField Root() const { return JsonField(RootValue.get()); }

 private:
  std::unique_ptr<Json::Value> RootValue;
};
